/*
 * Makes the camera and the background, and supplies what a town grid is built from: its origin,
 * its cell template and the names of its building pictures.
 */
#include "games/Directions/TownLook.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Directions/Cell.h"
#include "games/Directions/Layout.h"
#include "games/Directions/Map.h"

namespace Directions {

eng::Object& buildCameraAndBackground() {
  eng::Object& camObj = eng::Object::create("Main Camera");
  camObj.transform().setPosition(eng::Vec3{0, 0, -10});
  camObj.add<eng::Camera>().background = eng::Color::rgb(0xD8F2C8);
  eng::Object& bg = eng::Object::create("Background");
  bg.transform().setPosition(eng::Vec3{0, 0, 5});
  auto& sr = bg.add<eng::SpriteRenderer>("directions/background");
  sr.size = {13.34f, 7.5f};
  sr.sortingOrder = kOrderBackground;
  return bg;
}

std::vector<std::string> buildingPictures() {
  std::vector<std::string> names;
  // As many names as Map::kMaxBuildings allows buildings; raising that limit needs more pictures
  // here.
  for (int i = 0; i < 10; ++i) names.push_back("directions/building_" + std::to_string(i));
  return names;
}

eng::Vec3 mapOrigin(const Map& map) {
  // A row of n cells has n - 1 gaps, half of them on each side of the middle. For 6 × 4 cells 1.2
  // apart this gives (-0.7 - 3, 0.8 - 1.8), that is (-3.7, -1).
  return {kMapCentre.x - map.width * static_cast<float>(map.columns - 1) * 0.5f,
          kMapCentre.y - map.height * static_cast<float>(map.rows - 1) * 0.5f, 0};
}

eng::Template cellTemplate(eng::Vec2 size) {
  // `size` is captured by value because the template may run after this function has returned.
  return {"Cell", [size](eng::Object& cell) {
            auto& sr = cell.add<eng::SpriteRenderer>(kRoadSprite);
            sr.size = size;
            sr.sortingOrder = kOrderCell;
            cell.add<Cell>();
          }};
}

}  // namespace Directions
