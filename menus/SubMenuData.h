#pragma once
// The pictures of one chapter's game buttons: 0 to 4 normal in position order, 5 to 9 pressed.
#include <array>
#include <string>

struct SubMenuData {
  std::string name;
  std::array<std::string, 10> spriteButtons;
};
