/*
 * Runs narrateLanguage with the real espeak-ng program in a temporary folder and checks which
 * clips it speaks, keeps or removes. The steps within a test build on the clips and manifest left
 * by the runs before them, so their order matters.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tools/audio/Ogg.h"
#include "tools/narration/Narrate.h"
#include "tools/tests/TempFile.h"

namespace fs = std::filesystem;
using namespace qv::tools;

namespace {
// The paths are built from root, so root has to stay the first member. The destructor deletes the
// whole tree, even when an ASSERT leaves the test early.
struct Folder {
  fs::path root = tempFile("narrate");
  fs::path text = root / "en.txt";
  fs::path out = root / "Narrations" / "en";
  fs::path manifest = root / "en.manifest";
  Folder() { fs::create_directories(root); }
  ~Folder() { fs::remove_all(root); }
  void write(const std::string& s) const { std::ofstream(text, std::ios::trunc) << s; }
  NarrateResult run(const Voice& v = {QV_ESPEAK, "en-gb", 160, 50}) const {
    return narrateLanguage(v, "en", text, out, manifest);
  }
};
}  // namespace

TEST(Narrate, SpeaksOnlyWhatChangedAndClearsWhatIsGone) {
  Folder f;
  f.write("Hello\tHello!\nBye\tBye bye!\n");
  auto r = f.run();
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  EXPECT_EQ(r.spoken, 2);
  std::string error;
  const auto info = readOggInfo(f.out / "Hello.ogg", error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(checkNarrationFormat(*info), "");

  r = f.run();  // nothing changed
  EXPECT_EQ(r.spoken, 0);

  f.write("Hello\tHello there!\nBye\tBye bye!\n");  // one sentence changed
  EXPECT_EQ(f.run().spoken, 1);

  // The text is the same as in the run before and only the rate differs, 140 against the default
  // 160.
  r = f.run({QV_ESPEAK, "en-gb", 140, 50});  // a new rate speaks everything again
  EXPECT_EQ(r.spoken, 2);

  std::ofstream(f.out / "Stray.wav") << "x";
  f.write("Hello\tHello there!\n");  // a clip left the file
  // Keeps the rate of 140, as the default voice would make Hello be spoken again. The two removed
  // files are Bye.ogg and Stray.wav.
  r = f.run({QV_ESPEAK, "en-gb", 140, 50});
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  EXPECT_EQ(r.spoken, 0);
  EXPECT_EQ(r.removed, 2);
  EXPECT_FALSE(fs::exists(f.out / "Bye.ogg"));
  EXPECT_FALSE(fs::exists(f.out / "Stray.wav"));

  fs::remove(f.out / "Hello.ogg");  // a clip deleted by hand is spoken again
  EXPECT_EQ(f.run({QV_ESPEAK, "en-gb", 140, 50}).spoken, 1);
}

TEST(Narrate, ABrokenFileOrVoiceTouchesNothing) {
  Folder f;
  f.write("Hello\tHello!\n");
  ASSERT_TRUE(f.run().errors.empty());
  // The name and tab are there but the sentence is empty. The clip from the good run must outlive
  // the failed one.
  f.write("Hello\t\n");
  auto r = f.run();
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find("clip 'Hello' in language 'en' has no sentence"), std::string::npos);
  EXPECT_TRUE(fs::exists(f.out / "Hello.ogg"));

  // Mends the text first, so that the voice is the only fault left.
  f.write("Hello\tHello!\n");
  r = f.run({QV_ESPEAK, "xx-nothing", 140, 50});
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0], "espeak-ng has no voice 'xx-nothing'");
  EXPECT_TRUE(fs::exists(f.out / "Hello.ogg"));
}
