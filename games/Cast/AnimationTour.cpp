#include "games/Cast/AnimationTour.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Cast {

void AnimationTour::start() {
  if (!rig || !rig->state().rig()) {
    eng::log::error("AnimationTour on '{}': no rig to play", object().name());
    return;
  }
  rig->state().started.subscribe(this, [this](int track, const std::string& name) {
    if (track == 0) began(name);
  });
  if (!rig->setAnimation(0, "idle", true)) return;
  queued_ = 1;
  queueRound();
}

void AnimationTour::onDestroy() {
  if (rig) rig->state().started.unsubscribe(this);
}

void AnimationTour::queueRound() {
  int added = 0;
  for (const std::string& step : steps) {
    const eng::RigAnimation* anim = rig->state().rig()->findAnimation(step);
    if (rig->addAnimation(0, step, anim && anim->loop)) ++added;  // an unknown name is logged and skipped
  }
  if (added == 0) return;
  ++rounds_;
  queued_ += added;
}

void AnimationTour::began(const std::string& name) {
  if (label) label->text = name;
  // When the round's last step begins, the next round goes on the queue behind it.
  if (++begun_ == queued_) queueRound();
}

}  // namespace Cast
