#pragma once
// The car wash's content file, levels/Tamagochi/wash.txt: the tuning of the wash and the muddy
// looks a play picks from. One entry per line, a name and its value; '#' starts a comment line.
// A broken line is left out with one log line naming the file, the line and the field, and the
// tuning keeps its default there.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Random;
}

namespace Tamagochi {

struct WashTuning {
  float dragDuration = 4;         ///< seconds of rubbing that finish a step
  float semiAlfa = 0.75f;         ///< mud left after the first rinse
  float BrushAlfa = 0.5f;         ///< mud left after brushing
  float vorrdelStartColor = 0.9f; ///< grey level of the wet truck before it is dried
  float sprayTime = 0.9f;         ///< seconds of one sweep of the spray
  float handSpeed = 4;            ///< the tutorial hand's speed, world units a second
};

struct WashContent {
  WashTuning tuning;
  /// The muddy looks (sprite names), in the file's order.
  std::vector<std::string> dirt;
};

/// Reads the content from text; `fileName` names it in the log.
WashContent parseWash(std::string_view text, std::string_view fileName);
/// Reads levels/Tamagochi/wash.txt (or another resource); none, with a log line, when it cannot be read.
std::optional<WashContent> loadWash(std::string_view resource = "levels/Tamagochi/wash.txt");

/// Which muddy look a play shows: one of `count` looks drawn from `random`, never `last` (the
/// look of the play before) while there are two or more. -1 when there is none.
int pickDirt(int count, int last, eng::Random& random);

}  // namespace Tamagochi
