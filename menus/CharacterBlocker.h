#pragma once
// A picture of the sub-menu that depends on the chapter: the chapter's own picture when it has
// one, else blockers[1] for chapter 3 and blockers[0] for the others.
#include <array>
#include <string>

#include "engine/core/Component.h"

class CharacterBlocker : public eng::Component {
 public:
  std::array<std::string, 2> blockers;
  /// A picture of each chapter (its place, its weather); an empty entry falls back on blockers.
  std::array<std::string, 4> chapterPictures;

 protected:
  void start() override;
};
