#pragma once
// Shows off a character's animations one after another on the character sheet: it sets "idle"
// and queues the round of steps behind it through the rig's tracks, queues the round again when
// its last step begins, and writes the name of what plays into a label.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Cast {

class AnimationTour : public eng::Component {
 public:
  /// The round after the first idle, in order; each loops as its rig says it is made to.
  std::vector<std::string> steps;
  eng::Ref<eng::SkeletonAnimation> rig;
  eng::Ref<eng::Text> label;  ///< shows the animation playing; may be none

  /// How many rounds were queued.
  int rounds() const { return rounds_; }

 protected:
  void start() override;
  void onDestroy() override;

 private:
  void queueRound();
  void began(const std::string& name);
  int rounds_ = 0;
  int queued_ = 0;  // animations put on the track so far, the first idle included
  int begun_ = 0;   // of those, how many have started
};

}  // namespace Cast
