#pragma once
// Puts the menu of the chosen style over the game: the side menu or the drop-down panel.
// Main::menuStyle holds the choice (the parents' corner sets it from the settings file).
#include <optional>

#include "core/MenuStyle.h"

namespace menus {

/// Lays the menu of Main::menuStyle over the game and puts the other aside: at start-up, and
/// again whenever a parent changes the style. The menu of the new style shows its folded
/// options, as in the menus. Without the game root it does nothing.
void ApplyMenuStyle();

/// A style given on the command line: the next ApplyMenuStyle (the one at start-up) takes it
/// over the stored choice, once (none: the stored choice).
void ForceMenuStyle(std::optional<MenuStyle> style);

/// The menu shown now, if one is.
std::optional<MenuStyle> MenuStyleInUse();

}  // namespace menus
