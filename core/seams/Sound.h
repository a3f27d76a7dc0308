#pragma once
// Seam to the sound manager (ManagerSound).
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace eng {
class Component;
}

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
  /// Plays a narration of the current language by clip name; the length in seconds of what
  /// plays, or none when the set has no such clip.
  std::function<std::optional<float>(const std::string&)> PlayNarration;
  std::function<void(int type)> StopType;
  /// Plays a clip of the sounds folder as `type` on a channel with the manager's priority flags,
  /// looping until stopped or once; a handle to that one sound for StopSound, none when the clip
  /// is missing.
  std::function<eng::Ref<eng::Component>(const SoundClip&, bool looped, int channel, int priority, int type)> PlaySound;
  /// Stops one sound PlaySound started; a sound that has ended already is left alone.
  std::function<void(const eng::Ref<eng::Component>&)> StopSound;
  SoundSeam();
};

SoundSeam& sound();

}  // namespace seams
