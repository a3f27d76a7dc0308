#include "core/FirstScene.h"

#include "engine/core/Object.h"

namespace core {

void buildFirstScene(eng::Scene&) {
  // The game root and the transition screen are added here as the game core grows.
  eng::Object::create("GameRoot");
}

}  // namespace core
