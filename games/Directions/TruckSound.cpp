/*
 * Starts and stops one looping, low-priority effect; starting returns an empty handle when the
 * clip is empty or the sound manager is not ready, and stopping accepts such a handle and clears
 * it.
 */
#include "games/Directions/TruckSound.h"

#include "audio/ManagerSound.h"
#include "audio/ManagerSoundSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"

namespace Directions {

eng::Ref<ManagerSoundSource> PlayEngineLoop(const SoundClip& clip) {
  if (clip.empty() || !ManagerSound::Ready()) return {};
  eng::ClipPtr c = eng::Engine::current().service<eng::ClipLibrary>().load("Sounds/" + clip.name + ".wav");
  return ManagerSound::PlaySound(c, true, 1, ManagerSound::FLAG_PRIORITY_LOW, ManagerSound::TYPE_EFFECT);
}

void StopEngineLoop(eng::Ref<ManagerSoundSource>& loop) {
  if (ManagerSoundSource* s = loop.get()) ManagerSound::StopSound(s);
  loop.reset();
}

}  // namespace Directions
