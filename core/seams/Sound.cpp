/*
 * Translates the game core's clip names and sound types into calls on ManagerSound. Clip names are
 * resolved through the engine's clip library, so a current engine is needed, and a clip that does
 * not resolve is neither played nor measured. Init also installs the language lookup and the
 * narration swap, and does so before the manager itself is initialised. Narrations skip the
 * library step and go to the manager by name.
 */
#include "core/seams/Sound.h"

#include <string>

#include "audio/ManagerSound.h"
#include "audio/ManagerSoundSource.h"
#include "core/Main.h"
#include "core/ManagerUser.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"

namespace seams {
namespace {

/// The effect or tune of that name, synthesised at build time into the folder Sounds.
eng::ClipPtr soundClip(const SoundClip& clip) {
  // An empty name means no sound and never reaches the library. A clip named "pop" is loaded from
  // "Sounds/pop.wav".
  if (clip.empty()) return nullptr;
  return eng::Engine::current().service<eng::ClipLibrary>().load("Sounds/" + clip.name + ".wav");
}

std::optional<float> lengthOf(ManagerSoundSource* source) {
  // Either the source or its clip can be absent, and both cases give no length rather than zero.
  if (!source || !source->clip) return std::nullopt;
  return static_cast<float>(source->clip->length());
}

}  // namespace

SoundSeam::SoundSeam()
    : Init([](const eng::Template& source, float background, float effects, float narrations, float global) {
        // The narration set follows the profile's language.
        ManagerSound::CurrentLanguage = [] {
          // The language is read on every call, so it follows the profile; "en" stands in while
          // there is no root, no user record or no language set.
          Main* root = Main::Instance();
          return root && root->UserInfo ? root->UserInfo->Language.value_or("en") : std::string("en");
        };
        // A language change swaps the narration set.
        ManagerUser::SwapNarrations.unsubscribe(&ManagerSound::Source);
        ManagerUser::SwapNarrations.subscribe(&ManagerSound::Source, [](const std::string&) {
          ManagerSound::UnloadNarrations();
          ManagerSound::LoadNarrations();
        });
        // A source template that tests false is replaced by the manager's default one.
        ManagerSound::Init(source ? source : ManagerSoundSource::DefaultTemplate(), background, effects, narrations, global);
      }),
      Mute([] { ManagerSound::Mute(); }),
      IsMuted([] { return ManagerSound::MUTED; }),
      StopAll([] { ManagerSound::StopAll(); }),
      PlayEffect([](const SoundClip& clip) {
        if (auto c = soundClip(clip)) ManagerSound::PlayEffect(c);
      }),
      PlayBackground([](const SoundClip& clip) {
        if (auto c = soundClip(clip)) ManagerSound::PlayBackground(c);
      }),
      Length([](const SoundClip& clip) -> std::optional<float> {
        // The clip is loaded but not played, so asking for a length makes no sound.
        auto c = soundClip(clip);
        if (!c) return std::nullopt;
        return static_cast<float>(c->length());
      }),
      PlayNarration([](const std::string& name) { return lengthOf(ManagerSound::PlayNarration(name)); }),
      StopType([](int type) { ManagerSound::StopType(type); }),
      SetTypeVolume([](int type, float volume) {
        // The clamped value is stored as the type's maximum, then the type's volume is set again
        // so that sounds already playing follow it. A type that equals none of the three
        // constants, such as the combination 3, changes nothing.
        volume = ManagerSound::ClampedVolume(volume);
        if (type == SoundBackground) {
          ManagerSound::MAX_BACKGROUND = volume;
          // Passing 0 while muted lets the new maximum be stored without bringing the music back.
          ManagerSound::SetBackgroundVolume(ManagerSound::MUTED ? 0.f : 1.f);
        } else if (type == SoundEffect) {
          ManagerSound::MAX_EFFECTS = volume;
          ManagerSound::SetEffectVolume(1);
        } else if (type == SoundNarration) {
          ManagerSound::MAX_NARRATIONS = volume;
          ManagerSound::SetNarrationVolume(1);
        }
      }),
      PlaySound([](const SoundClip& clip, bool looped, int channel, int priority, int type) -> eng::Ref<ManagerSoundSource> {
        auto c = soundClip(clip);
        return c ? ManagerSound::PlaySound(c, looped, channel, priority, type) : nullptr;
      }),
      StopSound([](const eng::Ref<ManagerSoundSource>& mss) {
        // An empty reference is ignored, so the result of a PlaySound that found no clip can be
        // passed straight in.
        if (ManagerSoundSource* s = mss.get()) s->Stop(0);
      }) {}

SoundSeam& sound() {
  static SoundSeam s;
  return s;
}

}  // namespace seams
