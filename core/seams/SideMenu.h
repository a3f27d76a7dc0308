#pragma once
// Seam to the in-game side menu (Desplegable2): its click events and its level reactions.
#include <functional>

class Desplegable2;
class Level;

namespace seams {

using SideMenuClick = std::function<void(Desplegable2*)>;

struct SideMenuSeam {
  /// Subscribes the root's handlers to the menu's language and back clicks, keyed by owner.
  std::function<void(const void* owner, SideMenuClick language, SideMenuClick back)> SubscribeClicks;
  /// Removes every click subscription of the owner.
  std::function<void(const void* owner)> UnsubscribeClicks;
  /// Desplegable2.Instance.OnStartLevel / OnEndLevel.
  std::function<void(Level*)> OnStartLevel;
  std::function<void(Level*)> OnEndLevel;
  SideMenuSeam();
};

SideMenuSeam& sideMenu();

}  // namespace seams
