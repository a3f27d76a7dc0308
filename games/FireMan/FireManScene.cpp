#include "games/FireMan/FireManScene.h"

#include <memory>

#include "components/Hand.h"
#include "components/ProgressBarUI.h"
#include "components/ProgressBarUIBuild.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/FireMan/Bot.h"
#include "games/FireMan/Controller.h"
#include "games/FireMan/HoseLine.h"
#include "games/FireMan/OnFire.h"
#include "games/FireMan/StreetFile.h"
#include "menus/EndPopUp.h"
#include "presentation/OnEnableAnimation.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace FireMan {
namespace {

// Drawing orders in the world: the street, what sits at the spots, the fire's tongues and steam,
// the hose, the nozzle, the water, Brax in front.
constexpr int kStreetOrder = -10, kSpotOrder = 5, kTongueOrder = 6, kSteamOrder = 7, kHoseOrder = 8, kNozzleOrder = 9,
              kWaterOrder = 10, kBraxOrder = 20;
/// The fire's picture is drawn at its full size and held at OnFire::kFullScale by its holder,
/// whose middle is this far above the spot's foot.
constexpr float kFireMiddle = 0.85f, kFireBoost = 1 / OnFire::kFullScale;
/// The spot's circle the water must reach: over the fire's lower middle.
constexpr float kSpotRadius = 0.6f, kSpotLift = 0.7f;
/// The spray's circle at the finger, and the nozzle's tip this far below it.
constexpr float kSprayRadius = 0.45f, kNozzleTip = 1.15f, kNozzleLength = 1.3f;
/// Where the nozzle waits before the first touch.
constexpr Vec3 kHoseRest{-1.2f, -1.2f, 0};
/// Where the hose leaves the reel on the truck (the picture's reel at pixel 100, 636).
constexpr Vec2 kReel{-5.67f, -2.61f};

/// A looping clip that swings one property of the child `path` through the keys.
std::shared_ptr<eng::AnimationClip> swing(const char* name, const char* path, eng::AnimatedProperty property,
                                          std::initializer_list<std::pair<float, float>> keys) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->setCurve(path, property, eng::AnimationCurve(keys));
  clip->setLooping(true);
  return clip;
}

/// Each time the picture shows, its child `path` pops up from small, then `then` plays on and on.
void appearThen(Object& picture, eng::Animator& anim, const char* path, const std::string& then) {
  auto clip = std::make_shared<eng::AnimationClip>("Appear");
  const eng::AnimationCurve grow{{0, 0.2f}, {0.17f, 1.12f}, {0.25f, 1}};
  clip->setCurve(path, eng::AnimatedProperty::ScaleX, grow);
  clip->setCurve(path, eng::AnimatedProperty::ScaleY, grow);
  anim.addState("Appear", clip);
  anim.addTransition("Appear", then, "");
  auto& pop = picture.add<OnEnableAnimation>();
  pop.animationName = "Appear";
  pop.animator = anim;
}

eng::SpriteRenderer& picture(const char* name, Object& parent, const char* sprite, Vec2 pivot, int order) {
  Object& o = Object::create(name, &parent);
  auto& sr = o.add<eng::SpriteRenderer>(sprite);
  sr.pivot = pivot;
  sr.sortingOrder = order;
  return sr;
}

/// The fire: a flame flickering from its foot and tongues of flame flying up from it, all inside
/// the holder that the water shrinks.
Object& buildFire(Object& holder) {
  Object& fire = Object::create("Fire", &holder);
  fire.transform().setLocalScale(kFireBoost);
  picture("Flame", fire, "fireman/fire", {0.5f, 0.02f}, kSpotOrder).object().transform().setLocalPosition({0, -kFireMiddle, 0});
  auto& anim = fire.add<eng::Animator>();
  auto flicker = swing("Flicker", "Flame", eng::AnimatedProperty::ScaleY, {{0, 1}, {0.18f, 1.08f}, {0.3f, 0.97f}, {0.45f, 1}});
  flicker->setCurve("Flame", eng::AnimatedProperty::ScaleX, eng::AnimationCurve{{0, 1}, {0.18f, 0.95f}, {0.3f, 1.03f}, {0.45f, 1}});
  anim.addState("Flicker", flicker);
  appearThen(fire, anim, "Flame", "Flicker");

  Object& tongues = Object::create("Tongues", &fire);
  tongues.transform().setLocalPosition({0, -0.3f, 0});
  auto& e = tongues.add<eng::ParticleEmitter>();
  e.sprite = "fireman/tongue";
  e.shape = eng::EmitShape::Box;
  e.boxSize = {0.7f, 0.3f};
  e.startSpeed = {0.9f, 1.6f};
  e.startLifetime = {0.35f, 0.6f};
  e.startSize = {0.25f, 0.45f};
  e.spread = 30;
  e.endColor = eng::Color{1, 1, 1, 0};
  e.rateOverTime = 18;
  e.playOnAwake = true;
  e.sortingOrder = kTongueOrder;
  e.space = eng::SimulationSpace::Local;
  fire.setActive(false);
  return fire;
}

/// Who sits at the spot instead of a fire: the cat on the sill looks about; the chicks bob.
Object& buildDecoy(Object& spot, Decoy kind) {
  Object& decoy = Object::create("Decoy", &spot);
  decoy.transform().setLocalScale(0.8f);
  const bool cat = kind == Decoy::Cat;
  picture("Body", decoy, cat ? "fireman/cat" : "fireman/nest", {0.5f, cat ? 0.03f : 0.1f}, kSpotOrder);
  auto& anim = decoy.add<eng::Animator>();
  anim.addState("Sway", swing("Sway", "Body", eng::AnimatedProperty::Rotation, {{0, -4}, {0.8f, 4}, {1.6f, -4}}));
  appearThen(decoy, anim, "Body", "Sway");
  decoy.setActive(false);
  return decoy;
}

eng::ParticleEmitter& buildSteam(Object& spot) {
  Object& o = Object::create("Steam", &spot);
  o.transform().setLocalPosition({0, kFireMiddle, 0});
  auto& e = o.add<eng::ParticleEmitter>();
  e.sprite = "fireman/steam";
  e.startSpeed = {0.6f, 1.2f};
  e.startLifetime = {0.6f, 0.9f};
  e.startSize = {0.4f, 0.7f};
  e.spread = 60;
  e.endColor = eng::Color{1, 1, 1, 0};
  e.sortingOrder = kSteamOrder;
  e.space = eng::SimulationSpace::World;
  return e;
}

OnFire& buildSpot(Controller& c, const StreetSpot& at, std::size_t i) {
  Object& spot = Object::create("Spot " + std::to_string(i + 1));
  spot.transform().setPosition(at.at);
  auto& hit = spot.add<eng::CircleCollider2D>();
  hit.setTrigger(true);
  hit.setRadius(kSpotRadius);
  hit.setOffset({0, kSpotLift});
  Object& holder = Object::create("Fire holder", &spot);
  holder.transform().setLocalPosition({0, kFireMiddle, 0});
  holder.transform().setLocalScale(OnFire::kFullScale);
  Object& fire = buildFire(holder);
  Object& decoy = buildDecoy(spot, at.decoy);
  eng::ParticleEmitter& steam = buildSteam(spot);
  OnFire& f = spot.add<OnFire>();
  f.leakAnim = fire;
  f.fake = decoy;
  f.steam = steam;
  c.fireSpots.push_back(spot);
  return f;
}

/// The water's point follows the finger: the spray's circle there, the nozzle below it pointing
/// up, the jet and its drops between them, and the hose from the truck's reel to the nozzle.
void buildHose(Controller& c) {
  Object& hose = Object::create("Hose");
  hose.transform().setPosition(kHoseRest);
  hose.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
  Object& spray = Object::create("Spray", &hose);  // the first child: the spray's circle
  auto& col = spray.add<eng::CircleCollider2D>();
  col.setTrigger(true);
  col.setRadius(kSprayRadius);
  col.setEnabled(false);  // water only while a finger is down

  eng::SpriteRenderer& nozzle = picture("Nozzle", hose, "fireman/nozzle", {0.5f, 1}, kNozzleOrder);
  nozzle.object().transform().setLocalPosition({0, -kNozzleTip, 0});
  eng::SpriteRenderer& jet = picture("Jet", hose, "fireman/jet", {0.5f, 0.02f}, kWaterOrder);
  jet.size = {0.8f, kNozzleTip + 0.1f};
  jet.object().transform().setLocalPosition({0, -kNozzleTip, 0});
  jet.object().setActive(false);
  c.jet = jet.object();

  Object& drops = Object::create("Water", &hose);
  drops.transform().setLocalPosition({0, -kNozzleTip + 0.1f, 0});
  auto& e = drops.add<eng::ParticleEmitter>();
  e.sprite = "fireman/drop";
  e.startSpeed = {5.5f, 7};
  e.startLifetime = {0.2f, 0.3f};
  e.startSize = {0.12f, 0.2f};
  e.spread = 16;
  e.gravity = {0, -9};
  e.rateOverTime = 50;
  e.sortingOrder = kWaterOrder + 1;
  e.space = eng::SimulationSpace::World;
  c.water = e;
  c.hose = hose;

  Object& line = Object::create("Hose line");
  auto& outline = line.add<eng::LineRenderer>();
  outline.width = 0.3f;
  outline.color = eng::Color::rgb(0x2E3A46);
  outline.sortingOrder = kHoseOrder;
  Object& inner = Object::create("Tube", &line);
  auto& tube = inner.add<eng::LineRenderer>();
  tube.width = 0.18f;
  tube.color = eng::Color::rgb(0xF25C54);
  tube.sortingOrder = kHoseOrder;
  auto& hl = line.add<HoseLine>();
  hl.reel = kReel;
  hl.nozzle = nozzle.object();
  hl.nozzleBack = {0, -kNozzleLength * 0.95f};
  hl.outline = outline;
  hl.tube = tube;
}

eng::Template transitionTemplate() {
  return {"Fires", [](Object& o) {
            eng::RectTransform::of(o).place({0.5f, 0.5f}, {480, 320}, {310, -40});
            o.add<eng::Image>("fireman/transition").raycastTarget = false;
          }};
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadStreets()); }

void buildGame(const StreetFile& content) {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(Vec3{0, 0, -10});
  camObj.add<eng::Camera>().background = eng::Color::rgb(0xC9D6E2);
  if (content.streets.empty()) {
    eng::log::error("Firefighter: the scene is refused: levels/FireMan/streets.txt has no street to play");
    return;
  }
  const Street& street = content.streets[static_cast<std::size_t>(eng::random().range(0, static_cast<int>(content.streets.size())))];
  eng::log::info("Firefighter: the street '{}' ({} spots)", street.name, street.spots.size());

  Object& bg = Object::create("Street");
  bg.transform().setPosition(Vec3{0, 0, 5});
  auto& sr = bg.add<eng::SpriteRenderer>(street.picture);
  sr.size = {13.34f, 7.5f};
  sr.sortingOrder = kStreetOrder;

  Object& root = Object::create("FireMan");
  Controller& c = root.add<Controller>();
  c.gameName = "FireMan";
  c.gameID = 17;
  c.character = Characters::Brax;
  c.transitionSound = {"FireMan_Transition"};
  c.instructionSound = {"FireMan_Instruction"};
  c.backgroundSound = {"MusicChapter3"};
  c.decoyNarration = "FireMan_Decoy";
  c.fireUp = {"FireWhoosh"};
  c.fireDown = {"FireHiss"};
  c.waterSound = {"WashHose"};
  c.transitionPref = transitionTemplate();
  const Tuning& t = content.tuning;
  c.maxSpawnTime = t.maxSpawnTime;
  c.minSpawnTime = t.minSpawnTime;
  c.reduceSpawnTime = t.reduceSpawnTime;
  c.maxToposAtOnce = t.maxToposAtOnce;
  c.scoretoWin = t.scoretoWin;
  c.fireReActivation = t.fireReActivation;
  c.fireScaleRed = t.fireScaleRed;
  c.minSize = {t.minSize, t.minSize, t.minSize};
  c.hoseCap = t.hoseCap;

  for (std::size_t i = 0; i < street.spots.size(); ++i) buildSpot(c, street.spots[i], i);
  buildHose(c);

  // Brax stands on the road in front of his truck, watching the fires.
  Object& brax = Object::create("Brax");
  brax.transform().setLocalPosition({-5.35f, -3.62f, 0});
  brax.transform().setLocalScale(0.8f);
  auto& rig = brax.add<eng::SkeletonAnimation>();
  rig.sortingOrder = kBraxOrder;
  if (rig.setRig("cast/brax")) rig.setAnimation(0, "idle", true);
  c.brax = rig;

  Object& ui = Object::create("Play");
  ui.add<eng::Canvas>().sortingOrder = 10;
  eng::RectTransform::of(ui);
  c.progressBar = buildProgressBarUI(ui, "ProgressBar", {0.5f, 1}, {520, 40}, {0, -30});

  Hand& hand = components::buildHand();
  hand.object().setActive(false);  // it shows with the first fire
  c.hand = hand;

  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // With --scene FireMan --autoplay the game's own bot plays it from its transition to its
  // continue; the story from the first scene brings its own (game::Autoplay).
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace FireMan
