#pragma once
// The one place the game plays sound. Every sound is background music, an effect or a
// narration, gets the volume of its type under the global volume, and is placed on one of the
// twelve channels: channel 0 background (replacing), 1 effects (at the head, on top of the
// others), 2 narration (queued behind the one playing), 3 to 11 free for games.
// A narration is always played as the clip of the same name in the current language's set,
// the resource folder "Narrations/<code>".
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

class ManagerSoundSource;

class ManagerSound {
 public:
  static constexpr int MAX_CHANNELS = 12;
  static constexpr int FLAG_PRIORITY_LOW = 1;   ///< queue on the channel
  static constexpr int FLAG_PRIORITY_HIGH = 2;  ///< play at once, at the head of the channel
  static constexpr int FLAG_CLEAR_CHANNEL = 4;  ///< stop the channel, then play
  static constexpr int TYPE_BACKGROUND = 1;
  static constexpr int TYPE_EFFECT = 2;
  static constexpr int TYPE_NARRATION = 4;

  using SourceList = std::vector<ManagerSoundSource*>;

  /// A ready-made sound with a random pitch and volume.
  struct Setup {
    enum class Type { Effect = 0, Narration = 1, Background = 2 };
    eng::ClipPtr clip;
    Type type = Type::Effect;
    eng::Vec2 pitchRange{1, 1};
    eng::Vec2 volumeRange{1, 1};
    /// Plays the clip by its type, then draws its volume and pitch from the ranges.
    ManagerSoundSource* Play() const;
  };

  // ---- state (shared by the whole run) ----
  static inline eng::Template Source;  ///< audio-source object template carrying a ManagerSoundSource
  static inline float VOLUME_GLOBAL = 1, VOLUME_BACKGROUND = 1, VOLUME_EFFECTS = 1, VOLUME_NARRATIONS = 1;
  static inline float MAX_GLOBAL = 1, MAX_BACKGROUND = 1, MAX_EFFECTS = 1, MAX_NARRATIONS = 1;
  static inline bool MUTED = false;
  static inline std::vector<eng::ClipPtr> Narrations;  ///< the narration set of the current language
  static inline SourceList EffectsL, NarrationsL, BackgroundsL;
  static inline std::array<SourceList, MAX_CHANNELS> Channels;  ///< front: the sound that has the channel
  /// Lowest channel from 1 up that held no sound at the last check.
  static int CH_FIRST_FREE() { return chFirstFree_; }
  /// The current language code, read by LoadNarrations; the profile sets it (default "en").
  static inline std::function<std::string()> CurrentLanguage = [] { return std::string("en"); };

  // ---- start-up ----
  /// Starts the manager: template, maxima, volumes 1, empty channels and lists, narration set.
  static void Init(const eng::Template& sourceModel, float backgroundMax, float effectMax, float narrationMax,
                   float globalMax);
  /// True once Init has run in the current engine.
  static bool Ready();

  // ---- playing ----
  /// An effect on channel 1, at the head, on top of the effects already playing.
  static ManagerSoundSource* PlayEffect(const eng::ClipPtr& effect);
  /// A looping background on channel 0, replacing the one playing.
  static ManagerSoundSource* PlayBackground(const eng::ClipPtr& background);
  /// The current language's clip of the same name, queued on channel 2; none when it is missing.
  static ManagerSoundSource* PlayNarration(const eng::ClipPtr& narration);
  /// The current language's clip of that name, queued on channel 2; none when it is missing.
  static ManagerSoundSource* PlayNarration(std::string_view narration);
  /// Makes a source for the clip and places it on the channel by the priority flags.
  static ManagerSoundSource* PlaySound(const eng::ClipPtr& clip, bool looped, int channel, int priority, int type);

  // ---- stopping ----
  /// Takes the source off its channel and type list, starts what waits behind it, deletes it.
  static void StopSound(ManagerSoundSource* mss);
  /// Stops every sound of the channel at once (`duration` has no effect).
  static void StopChannel(int channel, float duration = 0);
  /// Stops every sound of a type (1 background, 2 effects, 4 narration) at once.
  static void StopType(int type, float duration = 0);
  /// Stops every channel at once.
  static void StopAll(float duration = 0);
  /// Starts the channel's head if it is waiting.
  static void HitNext(int channel);

  // ---- volumes ----
  /// Toggles the background mute; returns the new state. Effects and narration keep their volume.
  static bool Mute();
  static void SetGlobalVolume(float volume);
  static void SetBackgroundVolume(float volume);
  static void SetEffectVolume(float volume);
  static void SetNarrationVolume(float volume);
  /// Below 0: 0; 0 to 1: as is; above 1 and below 100: a percentage; 100 or more: 1.
  static float ClampedVolume(float volume);
  /// The volume a new source of this type gets: global volume times the type's volume.
  static float VolumeFor(int type);

  // ---- narration sets ----
  /// Loads every clip of "Narrations/<current language>" as the narration set: the clips are
  /// opened by their headers on a worker thread and fill `Narrations` at the start of a later
  /// frame; a narration asked for before that is opened alone at once. A clip's samples are
  /// decoded when it plays and let go when it has finished.
  static void LoadNarrations();
  /// Releases every clip of the set loaded last.
  static void UnloadNarrations();
  /// The clip of the same name in the current set, or none.
  static eng::ClipPtr FindNarration(const eng::ClipPtr& clip);
  /// The clip of that name in the current set, or none.
  static eng::ClipPtr FindNarration(std::string_view name);
  /// The same without a log line for a missing clip: for asking how long a line would speak.
  static eng::ClipPtr NarrationClip(std::string_view name);
  /// The resource folder of a language's narration set.
  static std::string NarrationFolder(std::string_view language);

  /// Recomputes CH_FIRST_FREE.
  static void FindFree();
  /// Writes "ManagerSound error: " and the message to the log.
  static void Error(std::string_view msg);

 private:
  friend class ManagerSoundSource;
  static SourceList& ListFor(int type);
  static void Remove(ManagerSoundSource* mss);
  static void UpdateVolumes(const SourceList& list, float typeVolume);
  static void TakeInNarrations();
  static inline int chFirstFree_ = 1;
  static inline std::string loadedFolder_;
  static inline const void* engine_ = nullptr;  // the engine Init ran in
};
