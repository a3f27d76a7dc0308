/*
 * Assembles two ready-made object trees and returns their roots. Both place cloud sprites through
 * the same helper and give each a Cloud component with its own speed range and direction. The
 * storm adds a canvas under its root that holds two lightning images and a full-screen white image
 * driven by StormFlash, so the whole effect hangs from one object.
 */
#include "presentation/Scenery.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/Cloud.h"
#include "presentation/Lightning.h"
#include "presentation/StormFlash.h"

namespace presentation {
namespace {

constexpr float kWrap = 8.6f;  // past the view's edge with a cloud's width to spare

eng::Object& cloud(const std::string& name, eng::Object& parent, const std::string& art, eng::Vec2 at, int order) {
  eng::Object& o = eng::Object::create(name, &parent);
  o.transform().setLocalPosition(eng::Vec3{at, 0});
  o.add<eng::SpriteRenderer>(art).sortingOrder = order;
  return o;
}

}  // namespace

eng::Object& buildSkyClouds(int count, float lowest, float highest, int order) {
  eng::Object& sky = eng::Object::create("SkyClouds");
  for (int i = 0; i < count; ++i) {
    // spread across the sky from the start, at heights that step up and down
    const float x = -kWrap + (2 * kWrap) * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    // The remainder runs 0, 2, 1 and repeats, so the heights go lowest, highest, halfway.
    const float y = lowest + (highest - lowest) * static_cast<float>((i * 5) % 3) / 2.f;
    eng::Object& c = cloud("Cloud" + std::to_string(i), sky, "scenery/cloud_" + std::to_string(i % 3), {x, y}, order);
    auto& drift = c.add<Cloud>();
    drift.minSpeed = 0.12f;
    drift.maxSpeed = 0.4f;
    drift.maxPos = kWrap;
    drift.directionRight = true;
  }
  return sky;
}

eng::Object& buildStorm(const std::string& music, const std::string& thunder, int cloudOrder, int canvasOrder) {
  eng::Object& storm = eng::Object::create("Storm");
  const std::array<eng::Vec2, 4> clouds = {{{-5.2f, 2.85f}, {-1.4f, 3.05f}, {2.4f, 2.8f}, {6.1f, 3.f}}};
  for (std::size_t i = 0; i < clouds.size(); ++i) {
    eng::Object& c = cloud("StormCloud" + std::to_string(i), storm, "scenery/storm_cloud", clouds[i], cloudOrder);
    auto& drift = c.add<Cloud>();
    drift.minSpeed = 0.25f;
    drift.maxSpeed = 0.55f;
    drift.maxPos = kWrap;
    drift.directionRight = false;
  }

  eng::Object& canvas = eng::Object::create("StormCanvas", &storm);
  canvas.add<eng::Canvas>().sortingOrder = canvasOrder;
  eng::RectTransform::of(canvas);
  // Two bolts high on either side, between the game buttons, each with its own rhythm.
  const std::array<eng::Vec2, 2> bolts = {{{-357, -150}, {385, -165}}};
  for (std::size_t i = 0; i < bolts.size(); ++i) {
    eng::Object& bolt = eng::Object::create("Lightning" + std::to_string(i), &canvas);
    eng::RectTransform::of(bolt).place({0.5f, 1}, {110, 190}, bolts[i]);
    auto& img = bolt.add<eng::Image>("scenery/lightning");
    img.raycastTarget = false;
    img.type = eng::ImageType::Filled;
    img.fillMethod = eng::FillMethod::Vertical;
    img.fillOrigin = 1;  // it strikes from the cloud down
    // A filled image at 0 shows nothing, so the bolt starts out unseen.
    img.fillAmount = 0;
    auto& l = bolt.add<Lightning>();
    l.timeRange = i == 0 ? eng::Vec2{2.5f, 6} : eng::Vec2{3.5f, 8};
    l.lightningTime = 0.18f;
    l.extraLightningTime = 0.35f;
  }
  eng::Object& flash = eng::Object::create("Flash", &canvas);
  eng::RectTransform::of(flash).stretch();
  auto& white = flash.add<eng::Image>();
  // Transparent until the first flash. StormFlash looks for the image on its own object, so both
  // components must stay together here.
  white.color = eng::Color::white().withAlpha(0);
  // The image covers the whole canvas, so it must not count as a target for pointer input.
  white.raycastTarget = false;
  auto& f = flash.add<StormFlash>();
  f.stormBg = {music};
  f.thunder = {thunder};
  f.maxAlpha = 0.6f;
  f.flashTime = 0.45f;
  // Seconds of pause before each clap, drawn anew each time; the 0.45 s fade comes on top.
  f.timeRange = {5, 11};
  return storm;
}

}  // namespace presentation
