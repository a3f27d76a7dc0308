/*
 * Runs the SDL mixer without a usable driver, where voices move on only by the seconds handed to
 * advance, and inside an engine whose platform is not headless, where the device's thread moves
 * them. The driver is picked through an environment variable, so each test sets it before the
 * mixer is made.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "tests/support/Headless.h"

namespace {

// Chooses SDL's audio driver for one test.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) { ::setenv("SDL_AUDIODRIVER", name, 1); }
  ~AudioDriver() { ::unsetenv("SDL_AUDIODRIVER"); }
};

// A platform that is not headless, so the engine asks for the SDL mixer.
struct ScreenPlatform : eng::HeadlessPlatform {
  bool headless() const override { return false; }
};

eng::ClipPtr clip(double seconds) {
  // Two samples per frame: 0.5 s is 4000 frames, or 8000 floats.
  return std::make_shared<eng::AudioClip>("tone", 8000, std::vector<float>(static_cast<std::size_t>(seconds * 8000) * 2, 0.1f));
}

TEST(AudioDevice, WithoutADeviceTheSdlMixerRunsSilentlyOnRealTime) {
  AudioDriver none("qv-no-such-driver");
  eng::log::clear();
  eng::SdlMixer mixer;
  EXPECT_FALSE(mixer.open());
  EXPECT_TRUE(mixer.silent());
  EXPECT_TRUE(eng::log::contains("plays silently"));
  const eng::VoiceId v = mixer.play(clip(0.5), 1, 1, false);
  mixer.advance(0.49);
  EXPECT_TRUE(mixer.active(v));
  // 0.49 + 0.02 = 0.51 s, just past the clip's 0.5 s.
  mixer.advance(0.02);
  EXPECT_FALSE(mixer.active(v));
}

TEST(AudioDevice, TheEngineOnAScreenPlatformMixesOnSdlsDevice) {
  AudioDriver dummy("dummy");
  eng::Engine engine(std::make_unique<ScreenPlatform>());
  eng::Mixer& mixer = engine.service<eng::AudioSystem>().mixer();
  ASSERT_NE(dynamic_cast<eng::SdlMixer*>(&mixer), nullptr);
  if (mixer.silent()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  // Thirty looping seconds outlast the wait of at most 500 x 10 ms = 5 s.
  const eng::VoiceId v = mixer.play(clip(30), 0.5f, 2, true);
  // The device thread moves the voice on by itself.
  for (int i = 0; i < 500 && mixer.position(v) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(mixer.position(v), 0);
  mixer.setPosition(v, 10);
  // Not an exact match, as the device thread may already have moved the voice on.
  EXPECT_GE(mixer.position(v), 10);
  mixer.stop(v);
  EXPECT_FALSE(mixer.active(v));
}

}  // namespace
