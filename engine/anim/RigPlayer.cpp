#include "engine/anim/RigPlayer.h"

#include "engine/anim/EventDispatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace eng {

bool RigPlayer::setRig(const std::string& rig) {
  RigPtr data = RigData::load(rig);
  if (!data) return false;
  setRig(std::move(data));
  return true;
}

void RigPlayer::setRig(RigPtr rig) { state_.setRig(std::move(rig)); }

void RigPlayer::hookEvents(Object& object) {
  // Rig events reach the object's listeners as animation events named as in the rig.
  state_.eventFired.subscribe(this, [&object](int, const std::string&, const AnimationEvent& e) { anim::dispatchEvent(object, e); });
}

void RigPlayer::advance() {
  const Time& t = Engine::current().time();
  state_.update(realTime_ ? t.unscaledDeltaTime() : t.deltaTime());
}

}  // namespace eng
