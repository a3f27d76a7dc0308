#pragma once
// Hormignator: the little concrete mixer that fills holes one after another. For each hole, in
// order: the drum turns for a while, then the mixer tips and shakes ("throw2", looping) as it
// throws its concrete ("throw", once), the hole fills up, and the drum turns on ("wheel",
// looping) with the concrete gone. It starts on its first frame with the holes it has; a hole
// handed to it later (Fill) is filled after those, so a game can send it to every hole the child
// makes. Both rigs are user-interface rigs, the holes filled user-interface images.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class SkeletonGraphic;
}  // namespace eng

class Hormignator : public eng::Component {
 public:
  /// Seconds the drum turns before each hole; of the tipping and throwing before the hole fills;
  /// and of the filling.
  static constexpr float kWait = 1.5f, kThrowTime = 0.5f, kFillTime = 0.5f;

  /// The holes, filled in this order.
  std::vector<eng::Ref<eng::Image>> halls;
  /// The mixer: "throw2" and "wheel".
  eng::Ref<eng::SkeletonGraphic> hormiAnim;
  /// The poured concrete: "throw". It shows only while it is thrown.
  eng::Ref<eng::SkeletonGraphic> concreteAnim;
  /// Seconds the drum turns before each hole; a game may want a quicker mixer than the scenery.
  float waitBefore = kWait;
  /// The concrete is thrown onto each hole: its rig is moved onto the hole before it throws.
  bool concreteToHall = false;

  /// Adds a hole to fill after the others, empty until its turn. A hole still waiting for its
  /// turn, or being filled, is not added again.
  void Fill(eng::Image& hall);
  /// Holes filled so far (a hole hidden or gone when its turn came is passed over, not counted).
  int filled() const { return filled_; }
  /// True while a hole is being filled or waits for its turn.
  bool busy() const { return next_ < halls.size(); }

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void Run();
  eng::Routine FillHalls();
  void Pour(eng::Image& hall);
  void Rest();
  std::size_t next_ = 0;  // the hole whose turn it is
  int filled_ = 0;
  bool started_ = false;
  bool running_ = false;
};
