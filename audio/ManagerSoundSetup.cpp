#include "audio/ManagerSound.h"
#include "audio/ManagerSoundSource.h"
#include "components/Draws.h"

ManagerSoundSource* ManagerSound::Setup::Play() const {
  ManagerSoundSource* mss = nullptr;
  switch (type) {
    case Type::Effect: mss = PlayEffect(clip); break;
    case Type::Narration: mss = PlayNarration(clip); break;
    case Type::Background: mss = PlayBackground(clip); break;
  }
  if (!mss) return nullptr;
  // The drawn volume takes the place of the type's volume, still under the global volume;
  // a muted background stays silent.
  float volume = Mossbright::FloatDraw(volumeRange.x, volumeRange.y);
  if (type == Type::Background && MUTED) volume = 0;
  mss->SetVolume(VOLUME_GLOBAL * volume);
  mss->SetPitch(Mossbright::FloatDraw(pitchRange.x, pitchRange.y));
  return mss;
}
