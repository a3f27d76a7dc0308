#pragma once
// The pictures of one chapter's game buttons: 0 to 4 normal in position order, 5 to 9 pressed,
// and the two variant badges a button can wear (who plays that game with the child).
#include <array>
#include <string>

struct SubMenuData {
  std::string name;
  std::array<std::string, 10> spriteButtons;
  std::array<std::string, 2> variants;
};
