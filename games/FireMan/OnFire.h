#pragma once
// A spot of the street where a fire breaks out: a window, the tree's crown, the parked car's roof.
// It is empty, burning (LEAK) or shows someone who must not be sprayed (FAKELEAK: a cat on the
// sill, a nest of chicks; left alone it goes after 600 frames). While the spray's circle covers a
// burning spot, each physics step shrinks the fire until it goes out; a fire the water has left
// for `fireReActivation` seconds grows back to its full size.
#include "components/Spot.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Listeners.h"
#include "games/FireMan/LeakStatus.h"

namespace eng {
class ParticleEmitter;
}

namespace FireMan {

class Controller;

class OnFire : public components::Spot<LeakStatus>, public eng::TriggerListener {
 public:
  static inline eng::Ref<Controller> controller;

  /// Frames the decoy stays when left alone.
  static constexpr int kDecoyFrames = 600;
  /// The fire holder's scale at full size (and when a fire breaks out).
  static constexpr float kFullScale = 0.2f;
  /// World units the holder sinks per shrinking step and rises per frame of regrowth, so the
  /// fire keeps its foot on the sill while its size changes.
  static constexpr float kSinkPerStep = 0.006f, kRisePerFrame = 0.007f;

  /// Set when the water has left a burning fire; while set, the regrowth timer runs.
  bool isExtinguishing = false;
  /// Seconds the water has been away (kept between sprays until a regrowth ends).
  float reactiveFire = 0;
  /// The error for a sprayed decoy is under way.
  bool isDude = false;
  /// World position of the fire holder when the spot is created.
  eng::Vec3 startPos;
  /// Steam puffing up while the water hits the fire.
  eng::Ref<eng::ParticleEmitter> steam;

  void SetAsLeak();
  void SetAsFakeLeak();
  void SetAsEmpty() override;

  /// The object whose scale and position the water changes: the fire's parent.
  eng::Object* holder() const;
  /// The holder's scale, x (all axes move together).
  float fireScale() const;

  /// The spray's circle over the spot: the first step of an overlap and every step after it.
  void onTriggerEnter(eng::Collider2D& other) override { onTriggerStay(other); }
  void onTriggerStay(eng::Collider2D& other) override;
  void onTriggerExit(eng::Collider2D& other) override;

 protected:
  void awake() override;
  void update() override;

 private:
  void Spray();
  eng::Routine DecoySprayed();
  void PutOut();
  void SetHolder(float scale, eng::Vec3 position);
  int puffSteps_ = 0;
};

}  // namespace FireMan
