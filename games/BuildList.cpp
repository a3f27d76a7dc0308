/*
 * Fills the engine's build list in a fixed order, so that a game's index depends only on its
 * gameID and not on which other games are registered. registerScenes enters the first scene, then
 * hands each game to registerGame, which checks the id and works out index and name. The scenes
 * opened by name are appended last, because they take whatever index comes next.
 */
#include "games/BuildList.h"

#include <string>

#include "core/FirstScene.h"
#include "core/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "games/Areas/AreasScene.h"
#include "games/Battleships/BattleshipsScene.h"
#include "games/BattleshipsWorld/BattleshipsWorldScene.h"
#include "games/Bonding/BondingScene.h"
#include "games/Build/BuildScene.h"
#include "games/Cast/CastScene.h"
#include "games/ColorCreator/ColorCreatorScene.h"
#include "games/Crossword/CrosswordScene.h"
#include "games/Directions/DirectionsScene.h"
#include "games/FindPairs/MemoryScene.h"
#include "games/FireMan/FireManScene.h"
#include "games/FireStation/FireStationScene.h"
#include "games/Helicopter/HelicopterScene.h"
#include "games/Labyrinth/LabyrinthScene.h"
#include "games/MatchRotation/RotationScene.h"
#include "games/Puzzle/PuzzleScene.h"
#include "games/Racing/RacingScene.h"
#include "games/ShopList/PaintShoppingScene.h"
#include "games/Showcase/ShowcaseScene.h"
#include "games/SleepSheep/SleepSheepScene.h"
#include "games/Tamagochi/TamagochiScene.h"
#include "games/TidyUp/TidyUpScene.h"
#include "games/Topos/ToposScene.h"
#include "games/Tracing/TracingScene.h"
#include "menus/MenuScenes.h"

namespace game {

// An id outside the range is logged and dropped, leaving the list as it was. For a valid one the
// index is shifted by one to leave 0 to the first scene: gameID 13 goes to index 14 under
// kGameSceneNames[13].
void registerGame(eng::BuildList& list, int gameID, eng::SceneBuilder build) {
  // Checked before the name lookup, because a negative id cast to size_t would index far past the
  // end of the array.
  if (!isChapterGame(gameID)) {
    eng::log::error("Game {} has no place in the build list (gameID runs from 0 to 19)", gameID);
    return;
  }
  list.set(gameID + 1, std::string(kGameSceneNames[static_cast<std::size_t>(gameID)]), std::move(build));
}

void registerScenes(eng::BuildList& list) {
  list.set(0, "Splash", core::buildFirstScene);
  // Build indices 1 to 20 belong to the twenty games (gameID + 1), built or not, so scenes
  // loaded by name always land after them and loading a game not built yet never opens a scene
  // that happens to sit in its place.
  registerGame(list, 0, Labyrinth::buildScene);
  registerGame(list, 1, FireStation::buildScene);
  registerGame(list, 2, Topos::buildScene);
  registerGame(list, 3, Bonding::buildScene);
  registerGame(list, 4, Tamagochi::buildScene);
  registerGame(list, 5, Tracing::buildScene);
  registerGame(list, 6, Crossword::buildScene);
  registerGame(list, 7, Directions::buildScene);
  registerGame(list, 8, Racing::buildScene);
  registerGame(list, 9, SleepSheep::buildScene);
  registerGame(list, 10, ShopList::buildScene);
  registerGame(list, 11, ColorCreator::buildScene);
  registerGame(list, 12, Areas::buildScene);
  registerGame(list, 13, Build::buildScene);
  registerGame(list, 14, TidyUp::buildScene);
  registerGame(list, 15, FindPairs::buildScene);
  registerGame(list, 16, BattleshipsWorld::buildScene);
  registerGame(list, 17, FireMan::buildScene);
  registerGame(list, 18, MatchRotation::buildScene);
  registerGame(list, 19, Helicopter::buildScene);
  // Appending has to begin past the last game's place. Were gameID 19 not registered, the list
  // could end below index 20, and this entry without a builder would hold that place so that Lobby
  // does not take it.
  if (list.size() < kGameCount + 1) list.set(kGameCount, "", {});
  // Scenes loaded by name, one line each, after the games; developer scenes open only with --dev.
  list.add("Lobby", menus::buildLobby);
  list.add("Menu", menus::buildMenu);
  list.add("SubMenu", menus::buildSubMenu);
  list.add("Desplegable", menus::buildDesplegable);
  list.add("DropDown", menus::buildDropDown);
  list.add("Lenguage", menus::buildLenguage);
  list.add("ParentalControl", menus::buildParentalControl);
  list.add("ParentsCorner", menus::buildParentsCorner);
  list.add("Puzzle", Puzzle::buildScene);
  list.add("Battleships", Battleships::buildScene);
  list.add("Showcase", Showcase::buildScene);
  // Setting at list.size() appends just as add does, but lets the call pass the access level.
  list.set(list.size(), "Cast", Cast::buildScene, eng::SceneAccess::Developer);
  list.set(list.size(), "LabyrinthEditor", Labyrinth::buildEditorScene, eng::SceneAccess::Developer);
  list.set(list.size(), "DirectionsEditor", Directions::buildEditorScene, eng::SceneAccess::Developer);
}

}  // namespace game
