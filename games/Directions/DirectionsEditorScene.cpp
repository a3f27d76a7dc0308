#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "games/Directions/DirectionsScene.h"
#include "games/Directions/MapCreator.h"
#include "games/Directions/MapFile.h"
#include "games/Directions/TownLook.h"

namespace Directions {

void buildEditorScene(eng::Scene&) {
  buildCameraAndBackground();
  eng::Object& root = eng::Object::create("DirectionsEditor");
  MapCreator& creator = root.add<MapCreator>();
  creator.levelName = MapCreator::editing;
  creator.cellTemplate = cellTemplate({creator.width, creator.height});
  // A map that exists is opened; a new name starts from a grid of roads.
  if (isPlainMapName(creator.levelName) && eng::resources::find(mapResource(creator.levelName))) creator.load = true;
}

}  // namespace Directions
