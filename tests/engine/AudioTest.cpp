/*
 * Checks sound at three levels: sources on a headless engine, the mixing loop on its own, and the
 * decoding of files into clips. In the engine tests a stepped frame is 1/60 s of sound, so clip
 * lengths turn into exact frame counts. The mixer tests call the loop directly and look at the
 * samples, allowing for the limiter's delay. The file tests write their own WAV and Ogg files into
 * a temporary folder.
 */
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Vibration.h"
#include "engine/core/Scene.h"
#include "tests/engine/AudioFiles.h"
#include "tests/support/Headless.h"

namespace {

class AudioPlayback : public test::Headless {
 protected:
  AudioPlayback() {
    buildList().set(0, "First", [](eng::Scene&) {});
    // A second scene for the test that loads away from the first.
    buildList().set(1, "Second", [](eng::Scene&) {});
    engine->start();
  }
  static eng::ClipPtr clip(double seconds, int rate = 8000) {
    // Two samples per frame, so 0.5 s at 8000 Hz is 4000 frames in 8000 floats.
    return std::make_shared<eng::AudioClip>("tone", rate, std::vector<float>(static_cast<std::size_t>(seconds * rate) * 2, 0.1f));
  }
  eng::AudioSource& source(eng::ClipPtr c) {
    auto& s = eng::Object::create("Source").add<eng::AudioSource>();
    s.setClip(std::move(c));
    return s;
  }
  // Frames until the source stops, counting the frame it was started in as 0.
  int framesUntilStopped(eng::AudioSource& s, int limit = 2000) {
    // The limit makes a source that never stops return a wrong count instead of looping for ever.
    int n = 0;
    while (s.isPlaying() && n < limit) frames(1), ++n;
    return n;
  }
};

TEST_F(AudioPlayback, ClipStopsAfterItsRealLengthWhateverTheTimeScale) {
  struct Case {
    float timeScale;
    float pitch;
    int expectedFrames;  // 60 frames a second of real time
  };
  // 0.5 s is 30 frames at time scales 0, 1 and 3 alike, since sound follows real time. Only pitch
  // changes it: at 2 the clip is over in 15.
  const Case cases[] = {{1, 1, 30}, {0, 1, 30}, {3, 1, 30}, {0, 2, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", pitch " << c.pitch);
    engine->time().setTimeScale(c.timeScale);
    auto& s = source(clip(0.5));
    s.setPitch(c.pitch);
    s.play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(framesUntilStopped(s), c.expectedFrames);
    EXPECT_NEAR(s.clip()->length(), 0.5, 1e-9);
    s.object().destroy();
  }
}

TEST_F(AudioPlayback, PauseHoldsThePositionLoopNeverEndsAndTimeCanBeSet) {
  auto& s = source(clip(1.0));
  s.play();
  frames(30);
  EXPECT_NEAR(s.time(), 0.5, 1e-6);
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  frames(120);
  EXPECT_NEAR(s.time(), 0.5, 1e-6);
  s.unPause();
  // 0.1 s of the 1 s clip is left, which is the 6 frames expected next.
  s.setTime(0.9);
  EXPECT_EQ(framesUntilStopped(s), 6);

  s.setLoop(true);
  // The voice has ended by now, so this starts again from 0, and 150 frames later the position is
  // 2.5 - 2 = 0.5 s.
  s.play();
  frames(150);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.5, 1e-6);  // 2.5 s into a 1 s loop
  s.stop();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioPlayback, ManySourcesAtOnceAndAFullMixerSaysSo) {
  std::vector<eng::AudioSource*> sources;
  // Takes every voice the mixer has. The clips last 2 s and no frame is stepped, so none can end
  // and free its voice early.
  for (int i = 0; i < eng::Mixer::kVoices; ++i) {
    sources.push_back(&source(clip(2.0)));
    sources.back()->play();
  }
  for (auto* s : sources) EXPECT_TRUE(s->isPlaying());
  auto& extra = source(clip(2.0));
  extra.play();
  EXPECT_FALSE(extra.isPlaying());
  EXPECT_TRUE(eng::log::contains("voices are busy"));
  // Stopping frees the voice at once: the next play succeeds without a frame in between.
  sources[0]->stop();
  extra.play();
  EXPECT_TRUE(extra.isPlaying());
}

TEST_F(AudioPlayback, SourceKeptAcrossLoadsPlaysOnAndOthersStopWithTheirScene) {
  auto& kept = source(clip(3.0));
  // Marked before the load, which would otherwise take this source away with its scene.
  engine->scenes().keepAcrossLoads(kept.object());
  kept.play();
  // Held by Ref because the load destroys the object; the Ref then reads as false.
  eng::Ref<eng::AudioSource> left = &source(clip(3.0));
  left->play();
  engine->scenes().load("Second");
  frames(5);
  EXPECT_TRUE(kept.isPlaying());
  EXPECT_FALSE(left);
  // Only the kept voice is left, so the destroyed source did not leave its own sounding in the
  // mixer.
  EXPECT_EQ(engine->service<eng::AudioSystem>().mixer().activeVoices(), 1);
  // Five frames are 0.083 s, so the voice went on playing.
  EXPECT_GT(kept.time(), 0.07);
}

TEST_F(AudioPlayback, VibrationReachesThePlatform) {
  eng::vibrate();
  eng::vibrate();
  EXPECT_EQ(platform->vibrations(), 2);
}

// Exposes the mixing loop to check resampling without a sound card.
struct ProbeMixer : eng::SilentMixer {
  using Mixer::mixInto;
};

TEST(AudioMixer, ResamplesByPitchAndRateAndScalesByVolume) {
  ProbeMixer m;
  auto c = std::make_shared<eng::AudioClip>("dc", 24000, std::vector<float>(2400 * 2, 0.5f));  // 0.1 s
  const eng::VoiceId v = m.play(c, 0.5f, 1.5f, false);
  // A whole second of output for a clip that sounds for 0.067 s, so the voice ends inside this one
  // call.
  std::vector<float> out(48000 * 2, 0.f);
  m.mixInto(out.data(), 48000, 48000);
  int sounding = 0;
  for (int i = 0; i < 48000; ++i) sounding += out[static_cast<std::size_t>(2 * i)] > 0;
  // 2400 frames at 24000 Hz fill 4800 at 48000 Hz, and pitch 1.5 shortens them to 3200.
  EXPECT_NEAR(sounding, 2400 * 2 / 1.5, 2);  // twice the rate, 1.5 times as fast
  // The limiter's look-ahead delays the whole mix a little.
  const int delay = eng::Limiter::lookAheadFrames(48000);
  // Index 2 * delay is the left sample of the first frame heard, and two less is the frame before
  // it. The first value heard is 0.5 x volume 0.5 = 0.25.
  EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(2 * delay - 2)], 0.f);
  EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(2 * delay)], 0.25f);
  EXPECT_FALSE(m.active(v));
}

TEST(AudioMixer, LoudVoicesTogetherAreTurnedDownNotClippedFlat) {
  // Two full-scale tones at once add up to twice full scale: a clipped mix would sit flat at
  // the limit for a third of every cycle; the limited one keeps the tone's round shape, from
  // the very first peak on, even when it arrives at the start of a buffer after silence.
  ProbeMixer m;
  std::vector<float> tone(48000 * 2);
  for (int i = 0; i < 48000; ++i)
    tone[static_cast<std::size_t>(2 * i)] = tone[static_cast<std::size_t>(2 * i + 1)] = std::sin(2 * 3.14159265f * 440.f * static_cast<float>(i) / 48000.f);
  auto c = std::make_shared<eng::AudioClip>("tone", 48000, tone);
  std::vector<float> out(4800 * 2, 0.f);
  // Runs the limiter through 0.1 s of silence, so the tones meet it at full gain.
  m.mixInto(out.data(), 4800, 48000);  // silence first
  m.play(c, 1.f, 1.f, false);
  m.play(c, 1.f, 1.f, false);
  // Three buffers of 0.1 s stay well inside the one-second clip. The first holds the onset, the
  // others the steady tone.
  for (int block = 0; block < 3; ++block) {
    SCOPED_TRACE(testing::Message() << "buffer " << block);
    std::fill(out.begin(), out.end(), 0.f);
    m.mixInto(out.data(), 4800, 48000);
    int flat = 0;
    float peak = 0, step = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      // Counts samples within 0.001 of the ceiling, where a clipped wave would rest.
      flat += std::fabs(out[i]) >= eng::Limiter::kCeiling - 1e-3f;
      peak = std::max(peak, std::fabs(out[i]));
      // Samples alternate left and right, so i - 2 is the same channel one frame earlier. Two
      // tones added without limiting change by at most about 0.115 a frame, so 0.2 is passed only
      // by a sudden jump in gain.
      if (i >= 2) step = std::max(step, std::fabs(out[i] - out[i - 2]));
    }
    EXPECT_LE(peak, eng::Limiter::kCeiling + 1e-6f);
    EXPECT_GT(peak, 0.9f);                                // still loud
    EXPECT_LT(flat, static_cast<int>(out.size()) / 10);   // a round tone, not squared off (clipped: two thirds)
    EXPECT_LT(step, 0.2f);                                // no jump: the gain glides down before the peak
  }
  // The two tones start together and add in phase, so the limiter sees peaks close to 2.
  EXPECT_GT(m.limiter().loudestInput(), 1.9f);
}

TEST(AudioClips, WavAndOggDecodeToTheirExactLengthAndFoldersLoadAndRelease) {
  test::TempAssets assets;
  const auto es = assets.dir("Narrations/es");
  // 11025 frames at 22050 Hz are 0.5 s, and 33075 at 44100 Hz are 0.75 s.
  test::writeWav(es / "hello.wav", 11025, 22050);
  test::writeOgg(es / "bye.ogg", 33075, 44100);
  std::ofstream(es / "broken.ogg") << "not an ogg file";
  std::ofstream(es / "notes.txt") << "ignored";

  eng::Engine engine(std::make_unique<eng::HeadlessPlatform>());
  auto& library = engine.service<eng::ClipLibrary>();
  const auto& clips = library.loadFolder("Narrations/es");
  // Two of the four files: the text file is passed over, and the broken Ogg is logged without
  // spoiling the rest.
  ASSERT_EQ(clips.size(), 2u);
  // Name order, not the order of writing, in which hello came first.
  EXPECT_EQ(clips[0]->name(), "bye");
  EXPECT_DOUBLE_EQ(clips[0]->length(), 0.75);
  EXPECT_EQ(clips[1]->name(), "hello");
  EXPECT_DOUBLE_EQ(clips[1]->length(), 0.5);
  ASSERT_TRUE(clips[1]->samples());
  // The file has one channel, so index 100 is frame 100 of the tone.
  EXPECT_NEAR((*clips[1]->samples())[100] / 32768.f, 0.5f * std::sin(6.2831853f * 440 * 100 / 22050), 1e-3);
  EXPECT_TRUE(eng::log::contains("broken.ogg"));
  EXPECT_TRUE(library.holds("Narrations/es"));

  // A second owner, taken before the release: the clip lives on, and a count of 1 afterwards shows
  // that this is its only owner.
  const eng::ClipPtr kept = clips[0];
  library.releaseFolder("Narrations/es");
  EXPECT_FALSE(library.holds("Narrations/es"));
  EXPECT_EQ(kept.use_count(), 1) << "the library let go of its clips";

  // A folder that does not exist gives an empty list and a log line that names it.
  EXPECT_TRUE(library.loadFolder("Narrations/xx").empty());
  EXPECT_TRUE(eng::log::contains("Narrations/xx"));
}

}  // namespace
