#include "games/BuildList.h"

#include "core/FirstScene.h"
#include "games/Showcase/ShowcaseScene.h"

namespace game {

void registerScenes(eng::BuildList& list) {
  list.set(0, "Splash", core::buildFirstScene);
  list.add("Showcase", Showcase::buildScene);  // keep last: placed after the game scenes
}

}  // namespace game
