#include "games/Helicopter/HelicopterScene.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "components/Draws.h"
#include "components/Hand.h"
#include "components/ProgressBarUI.h"
#include "components/ProgressBarUIBuild.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/Helicopter/Bot.h"
#include "games/Helicopter/Builds.h"
#include "games/Helicopter/Card.h"
#include "games/Helicopter/Controller.h"
#include "games/Helicopter/FinishLoop.h"
#include "games/Helicopter/FlightFile.h"
#include "games/Helicopter/Layout.h"
#include "games/Helicopter/TileFollower.h"
#include "games/Helicopter/TopSkyController.h"
#include "games/Helicopter/TouchArea.h"
#include "games/Helicopter/Tree.h"
#include "games/Helicopter/WindMill.h"
#include "menus/EndPopUp.h"
#include "presentation/Cloud.h"
#include "presentation/Lightning.h"
#include "presentation/Parallax.h"
#include "presentation/StormFlash.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace Helicopter {
namespace {

const eng::Color kStormSky = eng::Color::rgb(0xA9BED3), kInk = eng::Color::rgb(0x2E3A46);

/// The helicopter's pictures are drawn this much smaller than the jigsaw's.
constexpr float kCraftScale = 0.33f;
/// The town stands back from the meadow: its buildings and the mountains are drawn smaller.
constexpr float kTownScale = 0.8f;
/// How fast the far hills and the town pass, as a share of the ground's speed.
constexpr float kHillsShare = 0.15f, kTownShare = 0.5f;

// Drawing order, back to front.
enum Order { kClouds = -50, kHills = -40, kMountains = -35, kHome = -34, kTown = -30, kBuildings = -29, kGround = 0, kTrees = 1,
             kWindmill = 2, kSails = 3, kCards = 4, kGlass = 10, kPilot = 11, kCraft = 12, kPuff = 15, kRain = 20 };

Object& sprite(const std::string& name, const std::string& art, Object* parent, Vec3 at, int order, Vec2 pivot = {0.5f, 0.5f}) {
  Object& o = Object::create(name, parent);
  o.transform().setLocalPosition(at);
  auto& sr = o.add<eng::SpriteRenderer>(art);
  sr.sortingOrder = order;
  sr.pivot = pivot;
  return o;
}

/// A thing that rides a strip: a kinematic body, so its trigger notices the wrap zone.
eng::BoxCollider2D& rider(Object& o, Vec2 size, Vec2 offset = {}) {
  o.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
  auto& box = o.add<eng::BoxCollider2D>();
  box.setTrigger(true);
  box.setSize(size);
  box.setOffset(offset);
  return box;
}

/// Two rows over the two tiles of `layer`, named A and B, under `group`.
std::array<Object*, 2> rows(Object& group, Parallax& layer) {
  std::array<Object*, 2> out{};
  for (int i = 0; i < 2; ++i) {
    Object& row = Object::create(i == 0 ? "A" : "B", &group);
    row.transform().setLocalPosition({i == 0 ? 0.f : kTileLength, 0, 0});
    auto& follow = row.add<TileFollower>();
    follow.layer = layer;
    follow.followCopy = i == 1;
    out[static_cast<std::size_t>(i)] = &row;
  }
  return out;
}

Object& rowOf(const std::array<Object*, 2>& r, Tile t) { return *r[t == Tile::A ? 0 : 1]; }

Parallax& strip(const std::string& name, const std::string& art, Object& parent, float y, int order, Vec2 pivot) {
  Object& o = sprite(name, art, &parent, {0, y, 0}, order, pivot);
  Parallax& layer = o.add<Parallax>();
  layer.direction = {-1, 0, 0};
  return layer;
}

void windmill(Object& row, float x, const Tuning& t, int i) {
  Object& mill = sprite("Windmill" + std::to_string(i), "helicopter/windmill_tower", &row, {x, kGroundTop + 0.05f, 0}, kWindmill, {0.5f, 0});
  const float size = eng::random().range(t.windmillSmall, t.windmillLarge);
  mill.transform().setLocalScale(size);
  rider(mill, {0.5f, 1.9f}, {0, 0.95f});
  auto& w = mill.add<WindMill>();
  w.sizeRange = {t.windmillSmall, t.windmillLarge};
  Object& sails = sprite("Sails", "helicopter/windmill_sails", &mill, {0, 2.05f, 0}, kSails);
  sails.transform().setLocalRotation(static_cast<float>(i * 27));
  auto& hub = sails.add<eng::CircleCollider2D>();
  hub.setTrigger(true);
  hub.setRadius(0.95f);
  sails.add<WindMill>().isHelix = true;
}

void card(Object& row, float x, const Tuning& t, int i) {
  Object& c = Object::create("Card" + std::to_string(i), &row);
  const float y = eng::random().range(t.cardLow, t.cardHigh);
  c.transform().setLocalPosition({x, y, 0});
  rider(c, {0.8f, 1.0f});
  auto& k = c.add<Card>();
  k.rangePosY = {t.cardLow, t.cardHigh};
  k.initialY = y;
  sprite("Face", "helicopter/card", &c, {}, kCards);
}

void tree(Object& row, float x, int i) {
  Object& tr = sprite("Tree" + std::to_string(i), "helicopter/tree_" + std::to_string(i % 3), &row, {x, kGroundTop + 0.1f, 0}, kTrees, {0.5f, 0});
  rider(tr, {0.2f, 0.2f}, {-0.7f, 0.3f});
  tr.add<Tree>();
}

/// The city: "City(Clone)" with the three strips (far hills, the town's street, the ground),
/// the buildings and the mountains riding the town's tiles, the cards and trees riding the
/// ground's, and the windmills, all in "City(Clone)/Objects".
eng::Template cityTemplate(const FlightFile& content) {
  return {"City", [content](Object& city) {
            const Tuning& t = content.tuning;
            Parallax& ground = strip("Ground", "helicopter/ground", city, kGroundTop + 0.12f, kGround, {0.5f, 1});
            ground.speed = t.playSpeed;
            Parallax& town = strip("Town", "helicopter/street", city, kTownBase + 0.1f, kTown, {0.5f, 1});
            town.type = Parallax::Type::Relative;
            town.relativeTo = ground;
            town.relativeSpeed = kTownShare;
            Parallax& hills = strip("Hills", "helicopter/hills", city, kHillsBase, kHills, {0.5f, 0});
            hills.type = Parallax::Type::Relative;
            hills.relativeTo = ground;
            hills.relativeSpeed = kHillsShare;

            // The town: the buildings (the first pictures all different), and the mountains behind.
            Object& townGroup = Object::create("Buildings", &city);
            const auto townRows = rows(townGroup, town);
            std::vector<int> order(content.buildings.size());
            std::iota(order.begin(), order.end(), 0);
            for (std::size_t i = 0; i + 1 < order.size(); ++i)
              std::swap(order[i], order[static_cast<std::size_t>(Mossbright::IntDraw(static_cast<int>(i), static_cast<int>(order.size())))]);
            for (std::size_t i = 0; i < content.houses.size(); ++i) {
              const Spot& s = content.houses[i];
              const std::string art = order.empty() ? std::string() : content.buildings[static_cast<std::size_t>(order[i % order.size()])];
              Object& b = sprite("Building" + std::to_string(i), art, &rowOf(townRows, s.tile), {s.x, kTownBase, 0}, kBuildings, {0.5f, 0});
              b.transform().setLocalScale(kTownScale);
              rider(b, {0.2f, 0.2f}, {kBuildingSensor / kTownScale, 0.3f});
              b.add<Builds>();
            }
            Object& mountains = sprite("Mountains", "helicopter/mountains", &rowOf(townRows, content.mountains.tile),
                                       {content.mountains.x, kTownBase + 0.1f, 0}, kMountains, {0.5f, 0});
            mountains.transform().setLocalScale(kTownScale);
            rider(mountains, {0.2f, 0.2f}, {kMountainsSensor / kTownScale, 0.3f});
            mountains.add<FinishLoop>().seaLoop = t.mountainLoop;
            Object& home = sprite("Home", "helicopter/home", &mountains, {}, kHome, {0.5f, 0});
            home.get<eng::SpriteRenderer>()->setEnabled(false);  // Heli's home shows on the last pass

            Object& props = Object::create("Props", &city);
            const auto propRows = rows(props, ground);
            for (std::size_t i = 0; i < content.cards.size(); ++i) card(rowOf(propRows, content.cards[i].tile), content.cards[i].x, t, static_cast<int>(i));
            for (std::size_t i = 0; i < content.trees.size(); ++i) tree(rowOf(propRows, content.trees[i].tile), content.trees[i].x, static_cast<int>(i));

            Object& obstacles = Object::create("Objects", &city);
            const auto millRows = rows(obstacles, ground);
            for (std::size_t i = 0; i < content.windmills.size(); ++i)
              windmill(rowOf(millRows, content.windmills[i].tile), content.windmills[i].x, t, static_cast<int>(i));
          }};
}

/// A static box collider `size` about `at`: solid, or a trigger.
Object& zone(const std::string& name, Vec2 at, Vec2 size, bool trigger, const std::string& tag = {}) {
  Object& o = Object::create(name);
  o.transform().setPosition(Vec3{at, 0});
  if (!tag.empty()) o.setTag(tag);
  auto& box = o.add<eng::BoxCollider2D>();
  box.setSize(size);
  box.setTrigger(trigger);
  return o;
}

/// The storm: dark clouds drifting over the top, the rain, and the lightning and the flashes of
/// thunder (shown once play starts; the finish ends them all).
Object& buildStorm(Controller& c) {
  Object& storm = Object::create("Storm");
  const std::array<Vec2, 4> clouds = {{{-5.0f, 3.05f}, {-1.2f, 3.25f}, {2.6f, 3.0f}, {6.3f, 3.2f}}};
  for (std::size_t i = 0; i < clouds.size(); ++i) {
    Object& cl = sprite("StormCloud" + std::to_string(i), "scenery/storm_cloud", &storm, Vec3{clouds[i], 0}, kClouds);
    auto& drift = cl.add<Cloud>();
    drift.minSpeed = 0.3f;
    drift.maxSpeed = 0.6f;
    drift.maxPos = 8.6f;
    drift.directionRight = false;
  }
  Object& rain = Object::create("Rain", &storm);
  rain.transform().setPosition({1.5f, 4.4f, 0});
  rain.transform().setRotation(165);  // falling, a little to the left, as the wind blows
  auto& drops = rain.add<eng::ParticleEmitter>();
  drops.sprite = "helicopter/raindrop";
  drops.sortingOrder = kRain;
  drops.shape = eng::EmitShape::Box;
  drops.boxSize = {17, 0.2f};
  drops.spread = 0;
  drops.startSpeed = {7, 9};
  drops.startLifetime = {1.1f, 1.3f};
  drops.startSize = {0.22f, 0.32f};
  drops.startColor = eng::Color::white().withAlpha(0.8f);
  drops.rateOverTime = 70;
  drops.maxParticles = 200;
  drops.space = eng::SimulationSpace::World;
  drops.playOnAwake = true;
  drops.looping = true;

  Object& canvas = Object::create("StormCanvas", &storm);
  canvas.add<eng::Canvas>().sortingOrder = 5;
  eng::RectTransform::of(canvas);
  const std::array<Vec2, 2> bolts = {{{-180, -60}, {470, -70}}};
  for (std::size_t i = 0; i < bolts.size(); ++i) {
    Object& bolt = Object::create("Lightning" + std::to_string(i), &canvas);
    eng::RectTransform::of(bolt).place({0.5f, 1}, {110, 190}, bolts[i]);
    auto& img = bolt.add<eng::Image>("scenery/lightning");
    img.raycastTarget = false;
    img.type = eng::ImageType::Filled;
    img.fillMethod = eng::FillMethod::Vertical;
    img.fillOrigin = 1;
    img.fillAmount = 0;
    auto& l = bolt.add<Lightning>();
    l.timeRange = i == 0 ? Vec2{3, 7} : Vec2{4.5f, 9};
  }
  Object& flash = Object::create("Flash", &canvas);
  eng::RectTransform::of(flash).stretch();
  auto& white = flash.add<eng::Image>();
  white.color = eng::Color::white().withAlpha(0);
  white.raycastTarget = false;
  auto& f = flash.add<StormFlash>();
  f.stormBg = c.backgroundSound;
  f.thunder = {"Thunder"};
  f.maxAlpha = 0.35f;
  f.flashTime = 0.45f;
  f.timeRange = {6, 12};
  canvas.setActive(false);  // the lightning starts with the flight
  c.storm = storm;
  return storm;
}

/// The helicopter: its body and collider tagged "Player"; its first child, the pose, holds the
/// bubble's glass, Heli, and the craft's rig (rotor, tail rotor), one picture at the jigsaw's look.
void buildHelicopter(Controller& c) {
  Object& heli = Object::create("Helicopter");
  heli.setTag("Player");
  heli.transform().setPosition({-4, kHeliStartY, 0});
  auto& rb = heli.add<eng::Rigidbody2D>();
  rb.setBodyType(eng::BodyType::Dynamic);
  rb.setFreezeRotation(true);
  rb.setGravityScale(0);
  auto& box = heli.add<eng::BoxCollider2D>();
  box.setSize({1.65f, 0.85f});
  box.setOffset({0.06f, -0.05f});
  box.setFriction(0);
  box.setBounciness(0.3f);

  Object& pose = Object::create("Pose", &heli);
  Object& craft = Object::create("Craft", &pose);
  craft.transform().setLocalScale(kCraftScale);
  sprite("Glass", "helicopter/glass", &craft, {}, kGlass, {0.4956f, 0.5f});
  Object& pilot = Object::create("Heli", &craft);
  pilot.transform().setLocalPosition({1.87f, -0.90f, 0});  // in the bubble, as the jigsaw seats her
  pilot.transform().setLocalScale(0.62f);
  auto& heliRig = pilot.add<eng::SkeletonAnimation>();
  heliRig.sortingOrder = kPilot;
  if (heliRig.setRig("cast/heli")) heliRig.setAnimation(0, "idle", true);
  Object& body = Object::create("Body", &craft);
  auto& rig = body.add<eng::SkeletonAnimation>();
  rig.sortingOrder = kCraft;
  if (rig.setRig("helicopter/craft")) rig.setAnimation(0, "idle", true);

  Object& puff = Object::create("Crash", &heli);
  auto& ps = puff.add<eng::ParticleEmitter>();
  ps.sprite = "helicopter/puff";
  ps.sortingOrder = kPuff;
  ps.startSpeed = {1, 2.5f};
  ps.startLifetime = {0.4f, 0.7f};
  ps.startSize = {0.25f, 0.5f};
  ps.endColor = eng::Color::white().withAlpha(0);
  ps.space = eng::SimulationSpace::World;
  ps.looping = false;

  c.heliTrans = heli;
  c.heliRB = rb;
  c.heliCollider = box;
  c.pose = pose;
  c.pilot = heliRig;
  c.heliAnim = rig;
  c.crashPS = ps;
}

/// The floor the helicopter bumps and lifts off from, the ceiling it cannot pass, the top of
/// the sky that slows the world, and the wrap zone.
void buildBounds() {
  zone("Floor", {0, kGroundTop - 0.5f}, {30, 1}, false);
  zone("Ceiling", {0, kViewTop + 0.5f}, {30, 1}, false);
  zone("TopSky", {0, kTopSkyFrom + 0.5f}, {30, 1}, true).add<TopSkyController>();
  zone("Respawn", {kRespawnX, 0}, {0.3f, 12}, true, "Respawn");
}

eng::Text& label(Object& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 at, float fontSize) {
  Object& o = Object::create(name, &parent);
  eng::RectTransform::of(o).place(anchor, size, at);
  auto& t = o.add<eng::Text>();
  t.fontSize = fontSize;
  t.color = kInk;
  t.bold = true;
  t.richText = false;
  t.wrap = false;
  return t;
}

/// The touch area under everything (the whole screen), and over it the bar of buildings and
/// the card counter.
void buildOverlay(Controller& c) {
  Object& touchCanvas = Object::create("TouchCanvas", &c.object());
  touchCanvas.add<eng::Canvas>().sortingOrder = 0;
  eng::RectTransform::of(touchCanvas);
  Object& touch = Object::create("TouchArea", &touchCanvas);
  eng::RectTransform::of(touch).stretch();
  touch.add<eng::Image>().color = eng::Color::white().withAlpha(0);
  touch.add<TouchArea>();
  touch.setActive(false);  // shown when the flight starts
  c.touchDetection = touch;

  Object& hud = Object::create("Hud", &c.object());
  hud.add<eng::Canvas>().sortingOrder = 10;
  eng::RectTransform::of(hud);
  c.progressBar = buildProgressBarUI(hud, "ProgressBar", {0.5f, 1}, {480, 40}, {0, -34});
  c.progressBar->SetCharacter(static_cast<int>(c.character));
  Object& counter = Object::create("Cards", &hud);
  eng::RectTransform::of(counter).place({1, 1}, {190, 96}, {-120, -62});
  auto& plate = counter.add<eng::Image>("helicopter/counter");
  plate.raycastTarget = false;
  eng::Text& number = label(counter, "Number", {0.5f, 0.5f}, {90, 80}, {36, 0}, 60);
  number.text = "0";
  c.cardsNumber = number;
}

eng::Template transitionTemplate() {
  return {"Flight", [](Object& o) {
            eng::RectTransform::of(o).place({0.5f, 0.5f}, {480, 320}, {300, -30});
            o.add<eng::Image>("helicopter/transition").raycastTarget = false;
          }};
}

}  // namespace

int buildingsBeforeFinish(const FlightFile& content) {
  const float lap = 2 * kTileLength;
  const int loops = std::max(1, content.tuning.mountainLoop);
  const float finish = firstPass(content.mountains, kMountainsSensor) + lap * static_cast<float>(loops - 1);
  int n = 0;
  for (const Spot& s : content.houses)
    for (float d = firstPass(s, kBuildingSensor); d < finish; d += lap) ++n;
  return n;
}

void buildScene(eng::Scene&) { buildGame(loadFlight()); }

void buildGame(const FlightFile& content) {
  if (content.buildings.empty()) {
    Object::create("Main Camera").add<eng::Camera>().background = kStormSky;
    eng::log::error("Helicopter: the scene is refused: levels/Helicopter/flight.txt has no building picture for the town");
    return;
  }
  const Tuning& t = content.tuning;
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(Vec3{0, 0, -10});
  camObj.add<eng::Camera>().background = kStormSky;

  // The strips first: they start before the controller says how fast they go.
  eng::instantiate(cityTemplate(content));

  Object& root = Object::create("Helicopter Flight");
  Controller& c = root.add<Controller>();
  c.gameName = "Helicopter";
  c.gameID = 19;
  c.character = Characters::Heli;
  c.transitionSound = {"Helicopter_Transition"};
  c.instructionSound = {"Helicopter_Instruction"};
  c.backgroundSound = {"MusicChapter3"};
  c.endNarr = "Helicopter_End";
  c.tooHighNarr = "Helicopter_TooHigh";
  c.crashEffect = {"HeliBump"};
  c.transitionPref = transitionTemplate();
  c.levelBuilds = content.buildings;
  c.countdownTimer = t.countdownTimer;
  c.lowSpeed = t.lowSpeed;
  c.realSpeed = 1;  // the start ramp goes to full speed, and the settling starts from it
  c.mountainLoop = t.mountainLoop;
  c.maxBuildsInCam = t.maxBuildsInCam;
  c.heliScreenOffset = 2.6f;
  c.heliGravityScale = t.heliGravityScale;
  c.heliImpulseForce = t.heliImpulseForce;
  c.heliNormalForce = t.heliNormalForce;
  c.heliDamping = t.heliDamping;
  c.heliTiltMax = t.heliTiltMax;
  c.acrobaticTime = t.acrobaticTime;
  // The bar is full at the last building before the finish: it shows those counted before.
  c.maxBuilds = std::max(1, buildingsBeforeFinish(content) - 1);
  if (content.windmills.empty()) eng::log::warn("Helicopter: no windmill in levels/Helicopter/flight.txt; the flight has no obstacle");
  if (content.cards.empty()) eng::log::warn("Helicopter: no card in levels/Helicopter/flight.txt; there is nothing to collect");

  buildStorm(c);
  buildHelicopter(c);
  buildBounds();
  buildOverlay(c);
  Hand& hand = components::buildHand();
  hand.transform().setPosition({0.6f, -1.4f, 0});
  hand.object().setActive(false);  // it shows "hold to climb" when the flight starts
  c.hand = hand;
  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // With --scene Helicopter --autoplay the game's own bot plays it from its transition to its
  // continue; the story from the first scene brings its own (game::Autoplay).
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace Helicopter
