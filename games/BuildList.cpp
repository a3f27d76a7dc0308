#include "games/BuildList.h"

#include <string>

#include "core/FirstScene.h"
#include "core/SceneNames.h"
#include "engine/core/Log.h"
#include "games/Showcase/ShowcaseScene.h"
#include "menus/MenuScenes.h"

namespace game {

void registerGame(eng::BuildList& list, int gameID, eng::SceneBuilder build) {
  if (!isChapterGame(gameID)) {
    eng::log::error("Game {} has no place in the build list (gameID runs from 0 to 19)", gameID);
    return;
  }
  list.set(gameID + 1, std::string(kGameSceneNames[static_cast<std::size_t>(gameID)]), std::move(build));
}

void registerScenes(eng::BuildList& list) {
  list.set(0, "Splash", core::buildFirstScene);
  // Games, one line each as they are built, e.g. registerGame(list, 0, Labyrinth::buildScene);
  // Menus and overlays by name after them: "Lobby", "Menu", "SubMenu", "Puzzle", "Lenguage",
  // "Desplegable", "Cards", "Battleships".
  // Menus sit at fixed places after the twenty games, so a game registered later never
  // lands on one of them.
  list.set(kGameCount + 1, "Lobby", menus::buildLobby);
  list.set(kGameCount + 2, "Menu", menus::buildMenu);
  list.set(kGameCount + 3, "SubMenu", menus::buildSubMenu);
  list.set(kGameCount + 4, "Desplegable", menus::buildDesplegable);
  list.set(kGameCount + 5, "Lenguage", menus::buildLenguage);
  list.add("Showcase", Showcase::buildScene);  // keep last: placed after the game scenes
}

}  // namespace game
