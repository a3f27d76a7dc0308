#pragma once
// One play's toys, dealt from the room's content: which toys come out, the place each belongs
// in and the spot on the floor where it lies. Every draw is made without replacement from what
// the file offers, so it always ends; a thin file gives a smaller play with a log line.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "games/TidyUp/RoomFile.h"

namespace eng {
class Random;
}

namespace TidyUp {

struct DealtToy {
  ToyKind kind;
  eng::Vec2 place;  ///< where it belongs
  eng::Vec2 lying;  ///< where it lies when play starts
};

/// Toys closer than this (centre to centre) would lie on one another.
inline constexpr float kSpotSpacing = 1.25f;

/// The toys of one play: the shelf toys first (the first of them is the one the hand shows),
/// then the bucket toys. Empty when the room cannot be played.
std::vector<DealtToy> dealToys(const RoomFile& room, eng::Random& random);

}  // namespace TidyUp
