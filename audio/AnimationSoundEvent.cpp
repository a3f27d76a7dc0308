/*
 * Lets an animation start sounds through named events, with the component's type choosing the
 * ManagerSound player for both of its clips. An event arrives either through onAnimationEvent, for
 * this component alone, or through Receive, which passes it to the active components of an object.
 */
#include "audio/AnimationSoundEvent.h"

#include "audio/ManagerSound.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

void AnimationSoundEvent::PlaySound() { Play(sound); }
void AnimationSoundEvent::PlaySound2() { Play(sound2); }

void AnimationSoundEvent::Play(const eng::ClipPtr& clip) const {
  switch (type) {
    case Type::Effect: ManagerSound::PlayEffect(clip); break;
    case Type::Narration: ManagerSound::PlayNarration(clip); break;
    case Type::Background: ManagerSound::PlayBackground(clip); break;
    default: break;  // a type the editor does not offer plays nothing
  }
}

bool AnimationSoundEvent::Receive(eng::Object& object, std::string_view function) {
  const auto handlers = object.getAll<AnimationSoundEvent>();
  bool answered = false;
  for (AnimationSoundEvent* h : handlers) {
    // Inactive handlers do not count as answering, so an object whose handlers are all inactive
    // gets the warning below even for a valid name.
    if (!h->isActiveAndEnabled()) continue;
    if (function == "PlaySound") h->PlaySound(), answered = true;
    else if (function == "PlaySound2") h->PlaySound2(), answered = true;
  }
  if (!answered && !handlers.empty())
    eng::log::warn("AnimationSoundEvent on '{}': no function '{}' (PlaySound or PlaySound2)", object.path(), function);
  return answered;
}

void AnimationSoundEvent::onAnimationEvent(const eng::AnimationEvent& event) {
  // Other events of the same clip (a cheer, a step) are for other listeners.
  if (event.name == "PlaySound")
    PlaySound();
  else if (event.name == "PlaySound2")
    PlaySound2();
}
