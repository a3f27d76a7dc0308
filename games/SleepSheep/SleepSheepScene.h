#pragma once
// The sleepy sheep's scene: the night meadow with its fence and the sheep's course, Suvi in
// her bed, the stars of the lullaby, the lose panel, the hand and the end pop-up.
#include "games/SleepSheep/MeadowFile.h"

namespace eng {
class Scene;
}

namespace SleepSheep {

/// Builds the scene from the shipped content file.
void buildScene(eng::Scene& scene);
/// Builds it from content already read (tests hand in their own); refused, with one log line,
/// when the content has no meadow.
void buildGame(const MeadowFile& content);

}  // namespace SleepSheep
