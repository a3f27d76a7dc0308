// The build's own output: every clip of every language file and every recipe was made, and in
// the game's format. Runs on the assets this build tree generated.
#include <gtest/gtest.h>

#include <set>

#include "tools/audio/Ogg.h"
#include "tools/audio/Wav.h"
#include "tools/narration/NarrationFile.h"

namespace fs = std::filesystem;
using namespace qv::tools;

namespace {
const fs::path kSources = QV_ASSET_SOURCES;
const fs::path kGenerated = QV_GENERATED_ASSETS;

std::string narrationProblem(const fs::path& ogg, double minSeconds) {
  std::string error;
  const auto info = readOggInfo(ogg, error);
  if (!info) return ogg.string() + " " + error;
  if (auto bad = checkNarrationFormat(*info); !bad.empty()) return ogg.string() + " " + bad;
  if (info->frames < minSeconds * info->sampleRate) return ogg.string() + " is too short";
  return {};
}

std::string problem(const fs::path& wav, double minSeconds) {
  std::string error;
  const auto info = readWavInfo(wav, error);
  if (!info) return wav.string() + " " + error;
  if (auto bad = checkGameFormat(*info); !bad.empty()) return wav.string() + " " + bad;
  if (info->frames < minSeconds * info->sampleRate) return wav.string() + " is too short";
  return {};
}
}  // namespace

TEST(GeneratedAssets, EveryLanguageFolderHoldsExactlyItsClipsSpoken) {
  for (const char* code : {"es", "en", "de", "fr", "pt", "la", "ru", "it", "ko"}) {
    const auto file = readNarration(kSources / "narration" / (std::string(code) + ".txt"), code);
    ASSERT_TRUE(file.errors.empty()) << file.errors.front();
    const auto folder = kGenerated / "Narrations" / code;
    std::set<std::string> expected;
    for (const auto& clip : file.clips) {
      expected.insert(clip.name + ".ogg");
      // Even "one" takes a tenth of a second to say; less means the voice said nothing.
      EXPECT_EQ(narrationProblem(folder / (clip.name + ".ogg"), 0.1), "") << "language " << code;
    }
    std::set<std::string> found;
    for (const auto& e : fs::directory_iterator(folder)) found.insert(e.path().filename().string());
    for (const auto& name : found)
      EXPECT_TRUE(expected.count(name)) << name << " in " << folder.string() << " is no clip of language " << code;
  }
}

TEST(GeneratedAssets, EveryRecipeHasItsSound) {
  int recipes = 0;
  for (const auto& e : fs::directory_iterator(kSources / "sound")) {
    if (e.path().extension() != ".sound") continue;
    ++recipes;
    EXPECT_EQ(problem(kGenerated / "Sounds" / (e.path().stem().string() + ".wav"), 0.02), "");
  }
  EXPECT_GT(recipes, 0);
}
