#include "games/Racing/RacingScene.h"

#include <string>

#include "components/Hand.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/Racing/Bot.h"
#include "games/Racing/Controller.h"
#include "games/Racing/DotRow.h"
#include "games/Racing/Horn.h"
#include "games/Racing/RacingTrain.h"
#include "games/Racing/TrackFile.h"
#include "menus/EndPopUp.h"
#include "presentation/Parallax.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace Racing {
namespace {

const eng::Color kSky = eng::Color::rgb(0xCDE8FF), kInk = eng::Color::rgb(0x2E3A46);

/// The truck's pictures are drawn this much smaller than the jigsaw's truck.
constexpr float kTruckScale = 0.52f;
/// The camera looks from this high above the truck's wheels: the road fills the bottom fifth.
constexpr float kViewHeight = 3.0f;
/// The top of the kerb, where the scenery stands, and the road tiles' length.
constexpr float kKerbTop = 1.05f, kRoadTile = 8;
/// How fast each scenery strip passes, as a share of the truck's speed.
constexpr float kFarShare = 0.12f, kNearShare = 0.4f, kCloudShare = 0.04f;

// Drawing order, back to front.
enum Order { kSun = -45, kClouds = -40, kFar = -30, kNear = -20, kRoad = 0, kLines = 1, kProps = 2, kPostOffice = 3,
             kSuvi = 4, kTruck = 10 };

Object& sprite(const std::string& name, const std::string& art, Object* parent, Vec3 at, int order, Vec2 pivot = {0.5f, 0.5f}) {
  Object& o = Object::create(name, parent);
  o.transform().setLocalPosition(at);
  auto& sr = o.add<eng::SpriteRenderer>(art);
  sr.sortingOrder = order;
  sr.pivot = pivot;
  return o;
}

/// A pivot in a picture given in its own pixels from the top left.
Vec2 pivotAt(float px, float py, float w, float h) { return {px / w, 1 - py / h}; }

/// A scenery strip under the camera, scrolling to the left.
Parallax& strip(const std::string& name, const std::string& art, Object& parent, float y, int order) {
  Object& o = sprite(name, art, &parent, {0, y, 10}, order);
  Parallax& layer = o.add<Parallax>();
  layer.direction = {-1, 0, 0};
  return layer;
}

/// The truck: Brax in the cab behind the glass, the body, two turning wheels and the beacon's
/// light; the point the camera follows above it; the clouds that travel with it.
RacingTrain& buildTruck(Controller& c) {
  Object& truck = Object::create("Truck");
  RacingTrain& train = truck.add<RacingTrain>();
  truck.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
  auto& hit = truck.add<eng::BoxCollider2D>();
  hit.setTrigger(true);
  hit.setSize({2.6f, 1.5f});
  hit.setOffset({0.05f, 0.9f});
  truck.add<Horn>().controller = c;

  Object& body = Object::create("Body", &truck);
  body.transform().setLocalScale(kTruckScale);
  const Vec2 pivot = pivotAt(276, 406, 570, 410);  // the truck's own origin: under its middle, on the road
  sprite("Glass", "racing/truck_glass", &body, {}, kTruck, pivot);
  Object& brax = Object::create("Brax", &body);
  brax.transform().setLocalPosition({1.12f, 1.30f, 0});
  brax.transform().setLocalScale(0.58f);
  auto& rig = brax.add<eng::SkeletonAnimation>();
  rig.sortingOrder = kTruck + 1;
  if (rig.setRig("cast/brax")) rig.setAnimation(0, "idle", true);
  c.braxRig = rig;
  sprite("Cab", "racing/truck_body", &body, {}, kTruck + 2, pivot);
  for (auto [name, x, slot] : {std::tuple{"WheelBack", -1.6f, &c.playerWheelBack}, std::tuple{"WheelFront", 1.5f, &c.playerWheelFront}}) {
    Object& w = Object::create(name, &body);
    w.transform().setLocalPosition({x, 0.58f, 0});
    auto& spin = w.add<eng::SkeletonAnimation>();
    spin.sortingOrder = kTruck + 3;
    if (spin.setRig("racing/wheel")) spin.setAnimation(0, "spin", true);
    spin.setTimeScale(0);
    *slot = spin;
  }
  Object& glow = sprite("Beacon", "racing/truck_glow", &body, {}, kTruck + 4, pivot);
  auto& light = *glow.get<eng::SpriteRenderer>();
  light.color = eng::Color::white().withAlpha(0);
  c.sirenSprite = light;

  Object& mount = Object::create("CameraMount", &truck);
  mount.transform().setLocalPosition({0, kViewHeight, 0});
  c.brax = mount;
  Object& clouds = Object::create("Clouds", &mount);
  clouds.transform().setLocalPosition({0, 2.55f, 10});
  Parallax& drift = strip("CloudStrip", "racing/clouds", clouds, 0, kClouds);
  drift.speed = kCloudShare * c.playerSpeed;
  c.clouds = clouds;
  c.player = train;
  return train;
}

/// The road from behind the start to beyond the post office, the start with its lights, the two
/// markers with their triggers, the finish line and gate, the post office with Suvi, and the
/// trigger tagged "End" at its door.
void buildTrack(Controller& c, const Track& track) {
  Object& road = Object::create("Road");
  for (float x = -16; x < track.finish + 24; x += kRoadTile)
    sprite("Tile", "racing/road", &road, {x, kKerbTop, 1}, kRoad, {0, 1});
  sprite("StartLine", "racing/start_line", &road, {1.9f, kKerbTop - 0.26f, 0.5f}, kLines, {0.5f, 1});
  Object& lights = sprite("StartLights", "racing/start_lights_red", &road, {2.3f, kKerbTop - 0.04f, 2}, kProps, pivotAt(60, 180, 240, 180));
  c.startLights = *lights.get<eng::SpriteRenderer>();

  auto marker = [&](const char* tag, const char* art, float x) {
    Object& m = sprite(tag, art, &road, {x, kKerbTop - 0.04f, 2}, kProps, pivotAt(70, 240, 140, 240));
    Object& trigger = Object::create(std::string(tag) + "Trigger", &m);
    trigger.setTag(tag);
    auto& box = trigger.add<eng::BoxCollider2D>();
    box.setTrigger(true);
    box.setSize({0.3f, 5});
    box.setOffset({0, 0});
  };
  marker("Floor", "racing/marker_three", track.floor);
  marker("Drag", "racing/marker_four", track.drag);

  Object& line = sprite("FinishLine", "racing/finish_line", &road, {track.finish, kKerbTop - 0.26f, 0.5f}, kLines, {0.5f, 1});
  c.finishLine = line;
  sprite("FinishGate", "racing/finish_arch", &road, {track.finish, kKerbTop - 0.04f, 2}, kProps, pivotAt(45, 420, 380, 420));
  sprite("PostOffice", "racing/post_office", &road, {track.finish + 1.4f, kKerbTop - 0.08f, 3}, kPostOffice, {0, 0});
  Object& suvi = Object::create("Suvi", &road);
  suvi.transform().setLocalPosition({track.finish + 1.1f, kKerbTop + 0.05f, 2});
  suvi.transform().setLocalScale(0.72f);
  auto& rig = suvi.add<eng::SkeletonAnimation>();
  rig.sortingOrder = kSuvi;
  rig.flipX = true;  // she looks down the road at the truck coming
  if (rig.setRig("cast/suvi")) rig.setAnimation(0, "idle", true);
  c.suvi = rig;
  // The post office's door: the truck reaches it after the finish, driving off.
  Object& end = Object::create("EndTrigger", &road);
  end.setTag("End");
  end.transform().setLocalPosition({track.finish + 4.4f, 1, 0});
  auto& door = end.add<eng::BoxCollider2D>();
  door.setTrigger(true);
  door.setSize({0.4f, 5});
}

/// The camera, its sky and the scenery strips that travel with it.
eng::Camera& buildCamera(const Track& track, float playerSpeed) {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(Vec3{0, 0, -10});
  eng::Camera& cam = camObj.add<eng::Camera>();
  cam.background = kSky;
  sprite("Sun", "racing/sun", &camObj, {5.3f, 2.65f, 10}, kSun);
  // The strips stand on the kerb: the near one's grass meets it, the far hills peek above.
  Parallax& far = strip("Far", "racing/" + track.scenery + "_far", camObj, kKerbTop + 1.45f - kViewHeight, kFar);
  far.speed = kFarShare * playerSpeed;
  Parallax& near = strip("Near", "racing/" + track.scenery + "_near", camObj, kKerbTop + 1.46f - kViewHeight, kNear);
  near.type = Parallax::Type::Relative;
  near.relativeTo = far;
  near.relativeSpeed = kNearShare / kFarShare;
  return cam;
}

eng::Text& label(Object& parent, const char* name, Vec2 size, Vec2 at, float fontSize) {
  Object& o = Object::create(name, &parent);
  eng::RectTransform::of(o).place({0.5f, 0.5f}, size, at);
  auto& t = o.add<eng::Text>();
  t.fontSize = fontSize;
  t.color = kInk;
  t.bold = true;
  t.richText = false;
  t.wrap = false;
  return t;
}

/// The question at the top and the four answer boxes under it, with the tutorial hand over them:
/// the controller's child "Canvas", which goes when the race ends.
void buildAnswers(Controller& c) {
  Object& ui = Object::create("Canvas", &c.object());
  ui.add<eng::Canvas>().sortingOrder = 10;
  eng::RectTransform::of(ui);
  c.canvas = ui.add<eng::CanvasGroup>();

  Object& panel = Object::create("Question", &ui);
  eng::RectTransform::of(panel).place({0.5f, 1}, {560, 176}, {0, -104});
  panel.add<eng::Image>("racing/panel").raycastTarget = false;
  c.textBoxAwnser = label(panel, "Sum", {520, 96}, {0, 34}, 80);
  c.dotsX = buildDotRow(panel, "DotsX", "racing/dot_orange", {-114, -46}, 26, 32, -1);
  Object& plus = Object::create("Plus", &panel);
  eng::RectTransform::of(plus).place({0.5f, 0.5f}, {40, 40}, {0, -46});
  plus.add<eng::Image>("racing/plus").raycastTarget = false;
  c.dotsY = buildDotRow(panel, "DotsY", "racing/dot_blue", {114, -46}, 26, 32, 1);

  for (int i = 0; i < 4; ++i) {
    Object& box = Object::create("Box " + std::to_string(i + 1), &ui);
    eng::RectTransform::of(box).place({0.5f, 1}, {210, 196});
    box.add<eng::Image>("racing/box");
    auto& button = box.add<eng::Button>();
    button.onClick.subscribe(box, [ref = eng::Ref<Controller>(c), i] {
      if (Controller* ctrl = ref.get()) ctrl->CheckAnswer(i);
    });
    eng::Text& number = label(box, "Number", {190, 110}, {0, 38}, 100);
    number.text = std::to_string(i + 2);  // a number from the start; the first question replaces it
    c.textBox[static_cast<std::size_t>(i)] = number;
    c.boxDots[static_cast<std::size_t>(i)] = buildDotRow(box, "Dots", "racing/dot_green", {0, -52}, 28, 36);
    c.boxes[static_cast<std::size_t>(i)] = box;
  }
  c.third = c.boxes[2];
  c.fourth = c.boxes[3];
  c.third->setActive(false);
  c.fourth->setActive(false);

  Hand& hand = components::buildUiHand(ui);
  hand.object().setActive(false);  // it shows over the right box once play starts
  c.hand = hand;
}

eng::Template transitionTemplate() {
  return {"Race", [](Object& o) {
            eng::RectTransform::of(o).place({0.5f, 0.5f}, {480, 320}, {300, -30});
            o.add<eng::Image>("racing/transition").raycastTarget = false;
          }};
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadTracks()); }

void buildGame(const TrackFile& content) {
  if (content.tracks.empty()) {
    Object::create("Main Camera").add<eng::Camera>().background = kSky;
    eng::log::error("Racing: the scene is refused: levels/Racing/tracks.txt has no track to race on");
    return;
  }
  const Track& track = content.tracks[static_cast<std::size_t>(eng::random().range(0, static_cast<int>(content.tracks.size())))];
  const Tuning& t = content.tuning;

  // The scenery strips first: they start before the controller, which then says whether they move.
  eng::Camera& cam = buildCamera(track, t.playerSpeed);

  Object& root = Object::create("Racing");
  Controller& c = root.add<Controller>();
  c.gameName = "Racing";
  c.gameID = 8;
  c.character = Characters::Brax;
  c.transitionSound = {"Racing_Transition"};
  c.instructionSound = {"Racing_Instruction"};
  c.backgroundSound = {"MusicChapter1"};
  c.siren = {"Siren"};
  c.engineSound = {"TruckEngine"};
  c.boostSound = {"TruckBoost"};
  c.hornSound = {"TruckHorn"};
  c.transitionPref = transitionTemplate();
  c.playerSpeed = t.playerSpeed;
  c.boostSpeed = t.boostSpeed;
  c.boostDuration = t.boostDuration;
  c.fadeTimer = t.fadeTimer;
  c.minValue = t.minValue;
  c.maxValue = t.maxValue;
  c.mainCamera = cam;

  buildTruck(c);
  buildTrack(c, track);
  buildAnswers(c);
  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // With --scene Racing --autoplay the game's own bot plays it from its transition to its
  // continue; the story from the first scene brings its own (game::Autoplay).
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace Racing
