#include "core/FirstScene.h"

#include "core/ManagerUser.h"
#include "engine/core/Object.h"

namespace core {

void buildFirstScene(eng::Scene&) {
  // The game root and the transition screen are added here as the game core grows.
  eng::Object::create("GameRoot");
  ManagerUser::DataLoad();  // start-up loads the profile; the game root's start-up takes this call over
}

}  // namespace core
