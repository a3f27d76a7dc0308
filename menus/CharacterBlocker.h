#pragma once
// A picture of the sub-menu that depends on the chapter: blockers[1] for chapter 3, else blockers[0].
#include <array>
#include <string>

#include "engine/core/Component.h"

class CharacterBlocker : public eng::Component {
 public:
  std::array<std::string, 2> blockers;

 protected:
  void start() override;
};
