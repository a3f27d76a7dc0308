#pragma once
// A headless engine with the sound manager started on a temporary resource folder that holds
// two small narration sets, "en" and "es", whose clips share names but not lengths.
#include <memory>
#include <string>
#include <vector>

#include "audio/ManagerSound.h"
#include "audio/ManagerSoundSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "tests/engine/AudioFiles.h"
#include "tests/support/Headless.h"

namespace test {

/// A clip made in memory: `seconds` long, named `name`, at 8000 frames a second.
inline eng::ClipPtr makeClip(const std::string& name, double seconds) {
  return std::make_shared<eng::AudioClip>(name, 8000, std::vector<float>(static_cast<std::size_t>(seconds * 8000) * 2, 0.1f));
}

class SoundFixture : public Headless {
 protected:
  static constexpr int kRate = 8000;

  SoundFixture() {
    // en: hello 0.5 s, bye 0.25 s, long 2 s; es: hello 1 s, bye 0.5 s (no "long").
    writeWav(assets.dir("Narrations/en") / "hello.wav", kRate / 2, kRate);
    writeWav(assets.dir("Narrations/en") / "bye.wav", kRate / 4, kRate);
    writeWav(assets.dir("Narrations/en") / "long.wav", kRate * 2, kRate);
    writeWav(assets.dir("Narrations/es") / "hello.wav", kRate, kRate);
    writeWav(assets.dir("Narrations/es") / "bye.wav", kRate / 2, kRate);
    language = "en";
    ManagerSound::CurrentLanguage = [this] { return language; };
    buildList().set(0, "First", [](eng::Scene&) {});
    buildList().set(1, "Second", [](eng::Scene&) {});
    engine->start();
  }
  ~SoundFixture() override {
    ManagerSound::CurrentLanguage = [] { return std::string("en"); };
  }
  void init(float background = 1, float effects = 1, float narrations = 1, float global = 1) {
    ManagerSound::Init(ManagerSoundSource::DefaultTemplate(), background, effects, narrations, global);
    engine->service<eng::ClipLibrary>().finishLoading();  // the set is read in the background
  }
  static eng::ClipPtr clip(const std::string& name, double seconds) { return makeClip(name, seconds); }
  static bool playing(const eng::Ref<ManagerSoundSource>& s) { return s && s->source && s->source->isPlaying(); }
  static float volume(const eng::Ref<ManagerSoundSource>& s) { return s ? s->Volume() : -1.f; }
  /// Frames until the source is deleted (its object is removed at the end of the frame it stops).
  int framesUntilGone(const eng::Ref<ManagerSoundSource>& s, int limit = 1000) {
    int n = 0;
    while (s && n < limit) frames(1), ++n;
    return n;
  }

  TempAssets assets;
  std::string language;
};

}  // namespace test
