#pragma once
// Seam to the menu laid over the game, the side menu (Desplegable2) or the drop-down panel
// (Desplegable): their click events and their level reactions. Only the menu in use reacts.
#include <functional>

class Desplegable2;
class Level;

namespace seams {

using SideMenuClick = std::function<void(Desplegable2*)>;

struct SideMenuSeam {
  /// Subscribes the root's handlers to the menus' language clicks and the side menu's back
  /// click, keyed by owner (the panel's return button leaves by itself).
  std::function<void(const void* owner, SideMenuClick language, SideMenuClick back)> SubscribeClicks;
  /// Removes every click subscription of the owner.
  std::function<void(const void* owner)> UnsubscribeClicks;
  /// OnStartLevel / OnEndLevel of the menu in use.
  std::function<void(Level*)> OnStartLevel;
  std::function<void(Level*)> OnEndLevel;
  SideMenuSeam();
};

SideMenuSeam& sideMenu();

}  // namespace seams
