/*
 * Turns a named animation event into an effect on channel 1; names are copied once at start, so an
 * entry added to the events later is not matched.
 */
#include "audio/SkeletonEventSound.h"

#include "audio/ManagerSound.h"
#include "components/Utils.h"

void SkeletonEventSound::start() {
  names.clear();
  names.reserve(events.size());
  for (const EventNameSound& e : events) names.push_back(e.eventName);
}

void SkeletonEventSound::EventHandler(std::string_view eventName) {
  const int i = Mossbright::Utils::ContainsInt(names, eventName);
  if (i < 0 || i >= static_cast<int>(events.size())) return;
  ManagerSound::PlayEffect(events[static_cast<std::size_t>(i)].eventSound);
}
