#include "games/BuildList.h"

#include "core/FirstScene.h"

namespace game {

void registerScenes(eng::BuildList& list) {
  list.set(0, "Splash", core::buildFirstScene);
}

}  // namespace game
