#pragma once
// The truck's engine hum: a looping effect queued on the effects channel, so it starts when the
// starting sound has been heard, and stopped by handle when the truck stops.
#include "core/seams/Sound.h"
#include "engine/core/Ref.h"

class ManagerSoundSource;

namespace Directions {

/// Plays the clip of that name from the sound folder as a looping effect (channel 1, queued).
eng::Ref<ManagerSoundSource> PlayEngineLoop(const SoundClip& clip);
/// Stops the loop if it still plays; the handle reads as none afterwards.
void StopEngineLoop(eng::Ref<ManagerSoundSource>& loop);

}  // namespace Directions
