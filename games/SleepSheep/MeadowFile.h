#pragma once
// The sleepy sheep's content: how the sheep runs and jumps, the meadows a play can be set in,
// and the looks of the sheep that come one after another, read from a text file checked line
// by line (format in assets/levels/SleepSheep/README.md).
#include <string>
#include <string_view>
#include <vector>

namespace SleepSheep {

/// How the game runs.
struct Tuning {
  /// The lullaby's length when its clip cannot be read.
  float lullabySeconds = 51;
  /// From the start of play to the first run.
  float guideSeconds = 4;
  /// Each later run's push is drawn from minforce up to maxforce − 1.
  int minforce = 150, maxforce = 201;
  /// The first run's push: the tutorial hand taps in time with it.
  int firstforce = 160;
  int jumpForce = 460;
};

/// A meadow: the picture behind the sheep, the fence and Suvi's bed.
struct Meadow {
  std::string name;
  std::string picture;
};

/// A sheep: the rig's parts in other colours, the pictures sleepsheep/sheep/wool_<name>,
/// tail_<name>, head_<name> and ear_<name>.
struct SheepLook {
  std::string name;
  /// The picture of a part ("wool", "tail", "head" or "ear") in this look.
  std::string sprite(std::string_view part) const { return "sleepsheep/sheep/" + std::string(part) + "_" + name; }
};

struct MeadowFile {
  Tuning tuning;
  std::vector<Meadow> meadows;
  std::vector<SheepLook> sheep;
};

/// Reads the content file; what is broken is left out with one log line naming file, line and
/// field, and tuning that would make the sheep too hard to time falls back to the defaults.
MeadowFile loadMeadows(std::string_view file = "levels/SleepSheep/meadow.txt");
/// The same from text already read (`file` names it in the log).
MeadowFile parseMeadows(std::string_view text, std::string_view file);

}  // namespace SleepSheep
