#include "menus/MenuStyleSwitch.h"

#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "menus/Desplegable.h"
#include "menus/Desplegable2.h"

namespace menus {
namespace {

std::optional<MenuStyle> forced;

/// Shows the menu's canvas or lays it aside; a menu laid aside keeps its state and ignores
/// the level events until it is shown again.
template <class Menu> void setShown(Menu* menu, bool on) {
  if (menu) menu->object().setActive(on);
}

}  // namespace

void ForceMenuStyle(std::optional<MenuStyle> style) { forced = style; }

std::optional<MenuStyle> MenuStyleInUse() {
  if (Desplegable2* side = Desplegable2::Instance(); side && side->object().activeInHierarchy()) return MenuStyle::Side;
  if (Desplegable* panel = Desplegable::Instance(); panel && panel->object().activeInHierarchy()) return MenuStyle::DropDown;
  return std::nullopt;
}

void ApplyMenuStyle() {
  Main* root = Main::Instance();
  if (!root) return;
  if (forced) {  // taken once, at start-up: a parent's change later in the run still counts
    root->menuStyle = *forced;
    forced.reset();
  }
  const bool side = root->menuStyle == MenuStyle::Side;
  Desplegable2* sideMenu = Desplegable2::Instance();
  Desplegable* panel = Desplegable::Instance();
  setShown(side ? static_cast<eng::Component*>(panel) : static_cast<eng::Component*>(sideMenu), false);
  if (side) {
    if (!sideMenu) {
      ManagerScenes::LoadSceneAdditiveMerge("Desplegable");
    } else if (!sideMenu->object().activeSelf()) {
      sideMenu->object().setActive(true);
      sideMenu->OnEndLevel(nullptr);
    }
  } else {
    if (!panel) {
      ManagerScenes::LoadSceneAdditiveMerge("DropDown");
    } else if (!panel->object().activeSelf()) {
      panel->object().setActive(true);
      panel->ShowFolded();
    }
  }
  eng::log::info("Menu style: {}", side ? "side menu" : "drop-down panel");
}

}  // namespace menus
