#include "games/Labyrinth/TutorialHand.h"

#include "components/Hand.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Labyrinth {

HandSeam::HandSeam()
    : HoldAndTrace([](eng::Object& handObject, const std::vector<HandPoint>& path, float velocity, float wait) {
        // The maze gives the way in screen pixels and a speed in pixels a second; the hand
        // moves in the world, so both go through the main camera.
        Hand* hand = handObject.get<Hand>();
        eng::Camera* cam = eng::Camera::main();
        if (!hand || !cam) {
          eng::log::error("Labyrinth: the tutorial hand cannot show the way ({} missing)", hand ? "main camera" : "Hand");
          return;
        }
        std::vector<Pair> world;
        world.reserve(path.size());
        for (const HandPoint& p : path) world.push_back({eng::Vec3{cam->screenToWorld(p.position.xy()), 0}, p.jump});
        const float unitsPerPixel = eng::Vec2::distance(cam->screenToWorld({0, 0}), cam->screenToWorld({1, 0}));
        hand->HoldAndTrace(std::move(world), velocity * unitsPerPixel, wait);
      }) {}

HandSeam& handSeam() {
  static HandSeam s;
  return s;
}

}  // namespace Labyrinth
