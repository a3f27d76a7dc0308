#include "games/FireStation/TangleObject.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "games/FireStation/StationLayout.h"
#include "games/FireStation/TangleFile.h"
#include "games/FireStation/Tube.h"
#include "games/FireStation/TubeArt.h"

namespace FireStation {
namespace {

using eng::Object;

Object& sprite(const char* name, const std::string& art, Object& parent, eng::Vec2 at, int order) {
  Object& o = Object::create(name, &parent);
  o.transform().setPosition(at);
  o.add<eng::SpriteRenderer>(art).sortingOrder = order;
  return o;
}

float degrees(eng::Vec2 dir) { return std::atan2(dir.y, dir.x) * eng::kRadToDeg; }

/// The spray at the nozzle's tip: drops flung along the nozzle, falling in an arc.
void buildSpray(Object& outlet) {
  auto& spray = outlet.add<eng::ParticleEmitter>();
  spray.sprite = "firestation/droplet";
  spray.sortingOrder = kSprayOrder;
  spray.space = eng::SimulationSpace::World;
  spray.startSpeed = {5.f, 6.5f};
  spray.startLifetime = {0.55f, 0.8f};
  spray.startSize = {0.8f, 1.3f};
  spray.spread = 22;
  spray.gravity = {0, -14};
  spray.rateOverTime = 110;
  spray.looping = true;  // on until the water routine stops it
  spray.maxParticles = 240;
  spray.endColor = eng::Color::white().withAlpha(0.6f);
}

}  // namespace

eng::Object* buildTangle(const TangleSpec& spec, eng::Color water, eng::Object* parent) {
  Object& tangle = Object::create("Tangle " + spec.name, parent);
  Object& outlet = Object::create("Outlet", &tangle);
  buildSpray(outlet);
  Object* tubes[3] = {};
  for (int pipe = 1; pipe <= 3; ++pipe) tubes[pipe - 1] = &Object::create("Tube" + std::to_string(pipe), &tangle);

  for (std::size_t k = 0; k < spec.tubes.size(); ++k) {
    const TubeSpec& ts = spec.tubes[k];
    const bool isOutlet = ts.pipe == spec.correct;
    const int order = kTubeOrder + 3 * static_cast<int>(k);
    const TubePicture look = tubePicture(ts);
    const std::vector<TubePicture> wet = waterPictures(ts, water, kWaterStretches);
    if (look.sprite.empty() || std::any_of(wet.begin(), wet.end(), [](const TubePicture& p) { return p.sprite.empty(); })) {
      eng::log::error("FireStation: tangle '{}' tube {}: its picture could not be made; the tangle is left out", spec.name, ts.pipe);
      tangle.destroy();
      return nullptr;
    }
    Object& t = *tubes[ts.pipe - 1];
    t.transform().setPosition(look.centre);
    t.add<eng::SpriteRenderer>(look.sprite).sortingOrder = order;
    Tube& tube = t.add<Tube>();
    tube.pipe = ts.pipe;
    tube.outlet = isOutlet;
    tube.course = tubeOutline(ts, isOutlet);
    for (std::size_t k = 0; k < wet.size(); ++k) {
      Object& w = sprite(("Water" + std::to_string(k + 1)).c_str(), wet[k].sprite, t, wet[k].centre, order + 1);
      w.get<eng::SpriteRenderer>()->color = eng::Color::white().withAlpha(0);
      w.get<eng::SpriteRenderer>()->setEnabled(false);  // drawn once the water reaches it
      tube.water.push_back(*w.get<eng::SpriteRenderer>());
    }

    // The closed end or the nozzle, along the tube's last stretch.
    const std::vector<eng::Vec2>& course = tube.course;
    const eng::Vec2 end = course[course.size() - 2], dir = (course.back() - end).normalized();
    Object& cap = sprite(isOutlet ? "Nozzle" : "Cap", isOutlet ? "firestation/nozzle" : "firestation/cap", t, end, order + 2);
    cap.get<eng::SpriteRenderer>()->pivot = {0, 0.5f};
    cap.transform().setLocalRotation(degrees(dir));
    if (isOutlet) {
      outlet.transform().setPosition(course.back());
      outlet.transform().setLocalRotation(degrees(dir) - 90);  // the spray leaves along the emitter's up
    }
  }
  tangle.setActive(false);
  return &tangle;
}

}  // namespace FireStation
