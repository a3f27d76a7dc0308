#pragma once
// A spot of the wall of pipes: empty, a leak spraying water, or a rubber duck sitting on the pipe
// (the decoy; left alone it goes after 300 frames). Tapping a leak plugs it; tapping the duck is
// the wrong answer. Every tap on a spot, even an empty one, ends the tutorial hand.
#include "components/Spot.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "games/Topos/LeakStatus.h"

namespace eng {
class Image;
class ParticleEmitter;
}  // namespace eng

namespace Topos {

class Controller;

class Leak : public components::Spot<LeakStatus>, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;

  /// Water splashing out as the leak is plugged: the first particle emitter among the spot's
  /// children, found when the spot starts.
  eng::Ref<eng::ParticleEmitter> drop;
  /// The patch of concrete over the spot that the mixer fills once the leak is plugged.
  eng::Ref<eng::Image> plug;

  void SetAsLeak();
  void SetAsFakeLeak();
  void SetAsEmpty() override;

  void onPointerDown(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }

 protected:
  void start() override;
  /// The duck has sat its 300 frames: the spot is free again.
  void DecoyLifeOver() override;

 private:
  /// A leak or the duck breaks through an old patch: the patch goes.
  void HidePlug();
};

}  // namespace Topos
