// Clips opened by their headers (a narration set): the length is known at once, the samples
// are decoded when a voice plays them and let go when none does; folders are opened on a worker
// thread and arrive at the start of a frame, and a clip asked for meanwhile is opened alone.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Scene.h"
#include "tests/engine/AudioFiles.h"
#include "tests/support/Headless.h"

namespace {

namespace fs = std::filesystem;

// Lifts mixInto into public reach, so a test can hand over its own buffer and read back the mixed
// frames instead of just moving the clock.
struct ProbeMixer : eng::SilentMixer {
  using Mixer::mixInto;
};

TEST(ClipOpening, TheLengthComesFromTheHeaderAndTheSamplesOnlyWhilePlayed) {
  struct Case {
    const char* file;
    int frames, rate;
  };
  // The expected lengths are 11025/22050 = 0.5 s, 33075/44100 = 0.75 s and 22827/22050, about
  // 1.035 s; the extra 777 frames keep the last one off a round number.
  const Case cases[] = {{"a.wav", 11025, 22050}, {"b.ogg", 33075, 44100}, {"c.ogg", 22050 + 777, 22050}};
  test::TempAssets assets;
  const fs::path dir = assets.dir("clips");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path file = dir / c.file;
    if (file.extension() == ".wav") test::writeWav(file, c.frames, c.rate);
    else test::writeOgg(file, c.frames, c.rate);
    std::string error;
    const eng::ClipPtr clip = eng::AudioClip::open(file, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frames(), static_cast<std::size_t>(c.frames));
    EXPECT_DOUBLE_EQ(clip->length(), static_cast<double>(c.frames) / c.rate);
    EXPECT_EQ(clip->channels(), 1);
    // Opening alone must leave the clip without samples; the first play brings them in.
    EXPECT_FALSE(clip->resident());

    eng::SilentMixer mixer;
    const eng::VoiceId first = mixer.play(clip, 1, 1, false);
    const eng::VoiceId second = mixer.play(clip, 1, 1, false);  // the second voice shares the samples
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(clip->resident());
    // Two voices, one decode: the second play finds the samples already resident.
    EXPECT_EQ(clip->decodes(), 1);
    ASSERT_EQ(clip->samples()->size(), static_cast<std::size_t>(c.frames));
    // A tone of 101 samples is just long enough to have an index 100. Dividing by 32768 brings the
    // 16-bit sample to the tone's float scale, and the tolerance leaves room for the lossy Ogg
    // cases.
    EXPECT_NEAR((*clip->samples())[100] / 32768.f, test::tone(101, c.rate)[100], 2e-2);

    // Ten milliseconds past the end, so both voices have run out whatever the rounding of the
    // length.
    mixer.advance(clip->length() + 0.01);
    EXPECT_FALSE(mixer.active(first) || mixer.active(second));
    EXPECT_FALSE(clip->resident()) << "the samples went with the last voice";
    // The clip object outlives its samples: playing it again decodes afresh, which takes the
    // counter from 1 to 2.
    mixer.play(clip, 1, 1, false);
    EXPECT_EQ(clip->decodes(), 2);
  }
}

TEST(ClipOpening, AMonoClipIsHeardOnBothSidesAtItsOwnRate) {
  ProbeMixer m;
  // 0.1 s of a constant half-scale signal at 11025 Hz, played on a 44100 Hz device.
  auto c = std::make_shared<eng::AudioClip>("mono", 11025, 1, eng::ClipSamples(1103, 16384));
  ASSERT_TRUE(m.play(c, 0.5f, 1.f, false));
  std::vector<float> out(44100 * 2, 0.f);
  // One second of interleaved stereo, 88200 floats, far longer than the clip, so its end falls
  // inside the buffer.
  m.mixInto(out.data(), 44100, 44100);
  int sounding = 0;
  for (int i = 0; i < 44100; ++i) {
    sounding += out[static_cast<std::size_t>(2 * i)] > 0;
    EXPECT_EQ(out[static_cast<std::size_t>(2 * i)], out[static_cast<std::size_t>(2 * i + 1)]) << "frame " << i;
  }
  // Each source frame spans 44100/11025 = 4 device frames, so 1103 of them sound for about 4412;
  // the two frames of slack are for the edges.
  EXPECT_NEAR(sounding, 1103 * 4, 2);
  // The limiter delays the signal by its look-ahead, so the clip's first frame is found that many
  // frames in. Its value is 16384/32768 = 0.5 times the volume 0.5, which is 0.25.
  EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(2 * eng::Limiter::lookAheadFrames(44100))], 0.25f);
}

TEST(ClipOpening, AFileDamagedOrGoneAfterItsHeaderWasReadIsSaidAndCostsNoTime) {
  test::TempAssets assets;
  const fs::path file = assets.dir("clips") / "hello.ogg";
  test::writeOgg(file, 10 * 22050, 22050);  // long enough that half of it is past the headers
  std::string error;
  const eng::ClipPtr clip = eng::AudioClip::open(file, error);
  ASSERT_TRUE(clip) << error;

  // Cut short: what is left plays, the rest is silence, and the clip keeps its announced length.
  fs::resize_file(file, fs::file_size(file) / 2);
  // Emptied so that the messages checked below can only come from this play.
  eng::log::clear();
  eng::SilentMixer mixer;
  const eng::VoiceId v = mixer.play(clip, 1, 1, false);
  ASSERT_TRUE(v);
  EXPECT_TRUE(eng::log::contains("hello.ogg ends early or is damaged"));
  // The buffer is sized from the header's 220500 frames, not from what could be decoded.
  ASSERT_EQ(clip->samples()->size(), 10u * 22050);
  // Frame 22060 lies just after the first second, well within the half of the file that is left.
  EXPECT_GT(std::abs((*clip->samples())[22050 + 10]), 1000) << "the part the file still holds plays";
  EXPECT_EQ(clip->samples()->back(), 0);
  // 9.9 s and then 0.2 s straddle the announced 10 s, showing that the voice also runs through the
  // silent part.
  mixer.advance(9.9);
  EXPECT_TRUE(mixer.active(v));
  mixer.advance(0.2);
  EXPECT_FALSE(mixer.active(v));

  // Gone: nothing plays, and the log says which clip.
  fs::remove(file);
  eng::log::clear();
  // The last voice has ended and taken the samples with it, so this play has to read the file
  // again and gets no voice.
  EXPECT_FALSE(mixer.play(clip, 1, 1, false));
  EXPECT_TRUE(eng::log::contains("hello.ogg can no longer be read"));
  EXPECT_TRUE(eng::log::contains("cannot play 'hello'"));
}

// Runs an engine over a folder of two good clips and one broken file, and records the folders
// announced as loaded.
class FolderLoading : public test::Headless {
 protected:
  FolderLoading() {
    const fs::path en = assets.dir("Narrations/en");
    test::writeWav(en / "hello.wav", 11025, 22050);
    test::writeOgg(en / "bye.ogg", 33075, 44100);
    std::ofstream(en / "broken.ogg") << "not an ogg file";
    buildList().set(0, "First", [](eng::Scene&) {});
    engine->start();
    // Keeps every announcement in order, duplicates included, so tests can check both which
    // folders arrived and how often.
    library().folderLoaded.subscribe(this, [this](const std::string& f) { arrived.push_back(f); });
  }
  eng::ClipLibrary& library() { return engine->service<eng::ClipLibrary>(); }
  /// Frames until the folder is in, a millisecond apart (the worker needs a moment); at most `limit`.
  int framesUntilIn(const std::string& folder, int limit = 5000) {
    int n = 0;
    // Gives up after `limit` frames, so a worker that never delivers fails the caller's check
    // instead of hanging the run; callers therefore compare the result with the limit.
    while (library().loading(folder) && n < limit) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      frames(1), ++n;
    }
    return n;
  }
  test::TempAssets assets;
  std::vector<std::string> arrived;
};

TEST_F(FolderLoading, AClipAskedForBeforeItsFolderIsInIsOpenedAloneAndIsTheFoldersOwn) {
  library().loadFolderInBackground("Narrations/en");
  EXPECT_TRUE(library().loading("Narrations/en"));
  EXPECT_FALSE(library().holds("Narrations/en")) << "taken in at the start of a frame, never at once";

  const eng::ClipPtr early = library().clipInFolder("Narrations/en", "bye");
  ASSERT_TRUE(early);
  EXPECT_DOUBLE_EQ(early->length(), 0.75);
  EXPECT_FALSE(early->resident());
  // A repeated request returns the same clip object, not a second one opened from the same file.
  EXPECT_EQ(library().clipInFolder("Narrations/en", "bye"), early);
  // "../en/bye" would lead back to a file that exists, yet a name that steps out of the folder is
  // refused like an unknown, empty or unreadable one.
  for (const char* name : {"nowhere", "../en/bye", "", "broken"}) EXPECT_FALSE(library().clipInFolder("Narrations/en", name)) << name;

  ASSERT_LT(framesUntilIn("Narrations/en"), 5000);
  ASSERT_TRUE(library().holds("Narrations/en"));
  EXPECT_EQ(arrived, std::vector<std::string>{"Narrations/en"});
  const auto& clips = library().loadFolder("Narrations/en");
  // The broken file is left out of the list and does not spoil the rest of the folder.
  ASSERT_EQ(clips.size(), 2u);
  // The clip opened early takes its place in the list, so pointers handed out before the arrival
  // stay the folder's own; "bye" comes before "hello".
  EXPECT_EQ(clips[0], early);
  EXPECT_EQ(library().clipInFolder("Narrations/en", "hello"), clips[1]);
  EXPECT_TRUE(eng::log::contains("broken.ogg is not an Ogg Vorbis file"));
  for (const auto& c : clips) EXPECT_FALSE(c->resident()) << c->name() << " was decoded though nothing played it";
}

TEST_F(FolderLoading, AFolderReleasedOnItsWayOrMissingNeverArrivesFull) {
  library().loadFolderInBackground("Narrations/en");
  library().releaseFolder("Narrations/en");
  EXPECT_FALSE(library().loading("Narrations/en"));
  EXPECT_FALSE(library().clipInFolder("Narrations/en", "hello"));
  // Gives a worker result that is still on its way several frame starts at which it could wrongly
  // be taken in.
  frames(3);
  EXPECT_FALSE(library().holds("Narrations/en"));
  EXPECT_TRUE(arrived.empty());

  library().loadFolderInBackground("Narrations/xx");
  EXPECT_TRUE(eng::log::contains("no clip folder 'Narrations/xx'"));
  // A missing folder is announced as well, at the next frame and with no clips, so a listener
  // waiting for it is not left hanging.
  frames(1);
  EXPECT_EQ(arrived, std::vector<std::string>{"Narrations/xx"});
  EXPECT_TRUE(library().loadFolder("Narrations/xx").empty());
}

TEST_F(FolderLoading, LoadingAFolderOnItsWayWaitsForItAndTakesItInOnce) {
  library().loadFolderInBackground("Narrations/en");
  EXPECT_EQ(library().loadFolder("Narrations/en").size(), 2u);
  EXPECT_FALSE(library().loading("Narrations/en"));
  // The blocking load has already used up the worker's result; further frames must not take it in
  // or announce it a second time.
  frames(2);
  EXPECT_EQ(arrived.size(), 1u);
}

}  // namespace
