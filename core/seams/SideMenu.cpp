#include "core/seams/SideMenu.h"

#include "core/seams/NotWired.h"

namespace seams {

SideMenuSeam::SideMenuSeam()
    : SubscribeClicks([](const void*, SideMenuClick, SideMenuClick) { notWired("Desplegable2.ClickLanguage/ClickBack (no side-menu clicks reach the root)"); }),
      UnsubscribeClicks([](const void*) {}),
      OnStartLevel([](Level*) { notWired("Desplegable2.OnStartLevel (no side menu to show)"); }),
      OnEndLevel([](Level*) { notWired("Desplegable2.OnEndLevel (no side menu to show)"); }) {}

SideMenuSeam& sideMenu() {
  static SideMenuSeam s;
  return s;
}

}  // namespace seams
