#pragma once
// The tidy-up game's content, levels/TidyUp/room.txt: how a play goes, the toys and where each
// kind belongs, the places on the shelf and in the bucket, the spots where toys lie about, the
// broom's resting place, the hand's sweep and the dust cloud's screen shapes. Read line by line
// (format in assets/levels/TidyUp/README.md): a broken line is left out with one log line naming
// the file, the line and the field.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "games/TidyUp/ParticleScale.h"

namespace TidyUp {

struct Tuning {
  int shelfToys = 6;         ///< toys a play puts on the shelf
  int bucketToys = 3;        ///< toys a play puts in the bucket
  int dust = 500;            ///< dust specks on the floor when play starts
  int minPartWin = 100;      ///< the sweep is won below this many specks
  float hintTime = 3;        ///< seconds without a move before a toy pulses
  float glideSeconds = 0.25f;  ///< a toy put away slides onto its place in this time
};

struct ToyKind {
  std::string name;
  bool bucket = false;
  std::string picture() const { return "tidyup/toy_" + name; }
  std::string outline() const { return "tidyup/outline_" + name; }
};

struct RoomFile {
  Tuning tuning;
  std::vector<ToyKind> toys;
  std::vector<eng::Vec2> shelfPlaces, bucketPlaces, floorSpots;
  eng::Vec2 broomAt{-0.05f, -0.43f};
  eng::Vec2 sweepTo{0, -2.7f};
  std::vector<CameraValues> screens;

  /// The toys of one kind, in the file's order.
  std::vector<ToyKind> toysOf(bool bucket) const;
  /// True when a play can be dealt: at least one toy with a place, and room on the floor for it.
  bool playable() const;
};

/// Reads the content from text; `file` names it in the log.
RoomFile parseRoom(std::string_view text, std::string_view file);
/// Reads levels/TidyUp/room.txt (or another resource); none, with a log line, when it cannot be read.
std::optional<RoomFile> loadRoom(std::string_view resource = "levels/TidyUp/room.txt");

}  // namespace TidyUp
