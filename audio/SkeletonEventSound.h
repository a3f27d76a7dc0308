#pragma once
// Plays an effect for each named event of the object's skeletal animation: the event names and
// their clips are set in the scene, and the first entry with the event's name wins.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

struct EventNameSound {
  std::string eventName;
  eng::ClipPtr eventSound;
};

class SkeletonEventSound : public eng::Component, public eng::AnimationEventListener {
 public:
  std::vector<EventNameSound> events;
  std::vector<std::string> names;  ///< each entry's eventName, in order; built on the first frame

  /// The skeletal animation's event notification: plays the first matching entry's sound as an effect.
  void EventHandler(std::string_view eventName);

 protected:
  void start() override;
  /// Events of the skeletal animation (and clips) on this object.
  void onAnimationEvent(const eng::AnimationEvent& event) override { EventHandler(event.name); }
};
