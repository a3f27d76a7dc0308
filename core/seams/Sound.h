#pragma once
// Seam to the sound manager (ManagerSound).
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class ManagerSoundSource;

/// An audio clip as the game core names it: the clip's name in the sound folders.
struct SoundClip {
  std::string name;
  bool empty() const { return name.empty(); }
};

/// Sound types of the sound manager; StopType takes one of them.
enum SoundType { SoundBackground = 1, SoundEffect = 2, SoundNarration = 4 };

namespace seams {

struct SoundSeam {
  /// Source template, then the background, effects, narrations and global maxima.
  std::function<void(const eng::Template&, float, float, float, float)> Init;
  /// Flips the mute state of the background music.
  std::function<void()> Mute;
  /// True while the background music is muted.
  std::function<bool()> IsMuted;
  /// Stops every sound at once.
  std::function<void()> StopAll;
  std::function<void(const SoundClip&)> PlayEffect;
  std::function<void(const SoundClip&)> PlayBackground;
  /// The length in seconds of an effect or tune of the sounds folder, or none when there is no
  /// such clip (or no name).
  std::function<std::optional<float>(const SoundClip&)> Length;
  /// Plays a narration of the current language by clip name; the length in seconds of what
  /// plays, or none when the set has no such clip.
  std::function<std::optional<float>(const std::string&)> PlayNarration;
  std::function<void(int type)> StopType;
  /// The top volume (0 to 1) of a sound type, for the sounds playing and those to come; the
  /// background's mute still silences it.
  std::function<void(int type, float volume)> SetTypeVolume;
  /// ManagerSound.PlaySound: the clip on a channel by the priority flags, looped or not; the
  /// sound that plays (none when the clip is missing), for StopSound.
  std::function<eng::Ref<ManagerSoundSource>(const SoundClip&, bool looped, int channel, int priority, int type)> PlaySound;
  /// Stops a sound that PlaySound started, at once; none does nothing.
  std::function<void(const eng::Ref<ManagerSoundSource>&)> StopSound;
  SoundSeam();
};

SoundSeam& sound();

}  // namespace seams
