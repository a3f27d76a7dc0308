#include "games/Topos/ToposScene.h"

#include <memory>

#include "components/Hand.h"
#include "components/ProgressBarUI.h"
#include "components/ProgressBarUIBuild.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Topos/Bot.h"
#include "games/Topos/Controller.h"
#include "games/Topos/Leak.h"
#include "games/Topos/WallFile.h"
#include "menus/EndPopUp.h"
#include "presentation/Hormignator.h"
#include "presentation/OnEnableAnimation.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace Topos {
namespace {

// Drawing orders in the world: the wall, the ducks and leaks on it, their water, Keld in front.
constexpr int kWallOrder = -10, kSpotOrder = 5, kWaterOrder = 6, kKeldOrder = 20;
/// The picture of a leak (its crack on the pipe's middle line) and of a duck (on top of the pipe).
constexpr float kLeakScale = 0.85f, kDuckScale = 0.9f, kPipeTop = 0.22f;
/// A finger on the water or on the duck hits the spot: a circle over the crack.
constexpr float kHitRadius = 0.65f, kHitLift = 0.45f;

/// A looping clip that swings one property of the child `path` through the keys.
std::shared_ptr<eng::AnimationClip> swing(const char* name, const char* path, eng::AnimatedProperty property,
                                          std::initializer_list<std::pair<float, float>> keys) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->setCurve(path, property, eng::AnimationCurve(keys));
  clip->setLooping(true);
  return clip;
}

/// The child `path` pops up from small, a little past its size and back, once.
std::shared_ptr<eng::AnimationClip> popUp(const char* path, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>("Appear");
  const eng::AnimationCurve grow{{0, 0.2f}, {seconds * 0.7f, 1.12f}, {seconds, 1}};
  clip->setCurve(path, eng::AnimatedProperty::ScaleX, grow);
  clip->setCurve(path, eng::AnimatedProperty::ScaleY, grow);
  return clip;
}

/// Each time the picture shows, it pops up, then plays `then` on and on.
void appearThen(Object& picture, eng::Animator& anim, const char* path, const std::string& then) {
  anim.addState("Appear", popUp(path, 0.2f));
  anim.addTransition("Appear", then, "");
  auto& pop = picture.add<OnEnableAnimation>();
  pop.animationName = "Appear";
  pop.animator = anim;
}

Object& picture(const char* name, Object& parent, const char* sprite, Vec2 pivot, int order) {
  Object& o = Object::create(name, &parent);
  auto& sr = o.add<eng::SpriteRenderer>(sprite);
  sr.pivot = pivot;
  sr.sortingOrder = order;
  return o;
}

/// The last splash of water as a leak is plugged: a burst of drops flying up and falling.
void buildSplash(Object& spot) {
  Object& o = Object::create("Drop", &spot);
  auto& e = o.add<eng::ParticleEmitter>();
  e.sprite = "topos/drop";
  e.startSpeed = {2.5f, 4.5f};
  e.startLifetime = {0.5f, 0.8f};
  e.startSize = {0.14f, 0.24f};
  e.spread = 110;
  e.gravity = {0, -12};
  e.rateOverTime = 70;
  e.duration = 0.2f;
  e.looping = false;
  e.sortingOrder = kWaterOrder + 1;
  e.space = eng::SimulationSpace::World;
}

/// The leak: the crack with its jet, which bursts out and then pulses, and a drip falling from the crack.
Object& buildLeakPicture(Object& spot) {
  Object& leak = Object::create("Leak", &spot);
  leak.transform().setLocalScale(kLeakScale);
  picture("Jet", leak, "topos/leak", {0.48f, 0.136f}, kSpotOrder);
  auto& anim = leak.add<eng::Animator>();
  anim.addState("Spray", swing("Spray", "Jet", eng::AnimatedProperty::ScaleY, {{0, 1}, {0.22f, 1.1f}, {0.45f, 1}}));
  appearThen(leak, anim, "Jet", "Spray");
  Object& drip = Object::create("Drip", &leak);
  drip.transform().setLocalRotation(180);  // the drops fall from the crack
  auto& e = drip.add<eng::ParticleEmitter>();
  e.sprite = "topos/drop";
  e.startSpeed = {0.2f, 0.6f};
  e.startLifetime = {0.5f, 0.7f};
  e.startSize = {0.1f, 0.15f};
  e.spread = 40;
  e.gravity = {0, -6};
  e.rateOverTime = 4;
  e.playOnAwake = true;
  e.sortingOrder = kWaterOrder;
  e.space = eng::SimulationSpace::World;
  leak.setActive(false);
  return leak;
}

/// The duck on the pipe: it pops up, then rocks gently from side to side.
Object& buildDuck(Object& spot) {
  Object& duck = Object::create("Duck", &spot);
  duck.transform().setLocalPosition({0, kPipeTop, 0});
  duck.transform().setLocalScale(kDuckScale);
  picture("Body", duck, "topos/duck", {0.48f, 0.065f}, kSpotOrder);
  auto& anim = duck.add<eng::Animator>();
  anim.addState("Rock", swing("Rock", "Body", eng::AnimatedProperty::Rotation, {{0, -5}, {0.7f, 5}, {1.4f, -5}}));
  appearThen(duck, anim, "Body", "Rock");
  duck.setActive(false);
  return duck;
}

/// A canvas position (reference pixels from the bottom left) over a world point.
Vec2 canvasAt(Vec2 world) { return {world.x * 100 + 667, world.y * 100 + 375}; }

eng::Template transitionTemplate() {
  return {"Leaks", [](Object& o) {
            eng::RectTransform::of(o).place({0.5f, 0.5f}, {480, 320}, {310, -40});
            o.add<eng::Image>("topos/transition").raycastTarget = false;
          }};
}

/// The user interface of play: the patches over the spots, the thrown concrete, the mixer in
/// the corner and the bar of plugs along the top.
void buildOverlay(Controller& c, const std::vector<Leak*>& spots) {
  Object& ui = Object::create("Play");
  ui.add<eng::Canvas>().sortingOrder = 10;
  eng::RectTransform::of(ui);
  for (std::size_t i = 0; i < spots.size(); ++i) {
    Object& patch = Object::create("Plug " + std::to_string(i + 1), &ui);
    eng::RectTransform::of(patch).place({0, 0}, {84, 70}, canvasAt(spots[i]->transform().position().xy()));
    auto& img = patch.add<eng::Image>("topos/patch");
    img.raycastTarget = false;
    img.type = eng::ImageType::Filled;
    img.fillMethod = eng::FillMethod::Radial360;
    img.fillOrigin = 2;
    img.fillAmount = 0;
    patch.setActive(false);
    spots[i]->plug = img;
  }
  Object& concrete = Object::create("Concrete", &ui);
  eng::RectTransform::of(concrete).place({0, 0}, {100, 100}, {0, 0});
  auto& concreteRig = concrete.add<eng::SkeletonGraphic>();
  concreteRig.setRig("topos/concrete");
  Object& mixerObj = Object::create("Mixer", &ui);
  eng::RectTransform& at = eng::RectTransform::of(mixerObj);
  at.place({1, 0}, {200, 200}, {-150, 30});
  at.pivot = {0.5f, 0};
  mixerObj.transform().setLocalScale(0.85f);
  auto& mixerRig = mixerObj.add<eng::SkeletonGraphic>();
  mixerRig.setRig("topos/mixer");
  auto& mixer = mixerObj.add<Hormignator>();
  mixer.hormiAnim = mixerRig;
  mixer.concreteAnim = concreteRig;
  mixer.concreteToHall = true;
  mixer.waitBefore = 0.4f;  // the plug follows the tap while the child still looks at it
  c.mixer = mixer;
  c.progressBar = buildProgressBarUI(ui, "ProgressBar", {0.5f, 1}, {520, 40}, {0, -30});
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadWalls()); }

void buildGame(const WallFile& content) {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(Vec3{0, 0, -10});
  camObj.add<eng::Camera>().background = eng::Color::rgb(0xEEF4F8);
  if (content.walls.empty()) {
    eng::log::error("Leak repair: the scene is refused: levels/Topos/walls.txt has no wall to play");
    return;
  }
  const Wall& wall = content.walls[static_cast<std::size_t>(eng::random().range(0, static_cast<int>(content.walls.size())))];

  Object& bg = Object::create("Wall");
  bg.transform().setPosition(Vec3{0, 0, 5});
  auto& sr = bg.add<eng::SpriteRenderer>(wall.picture);
  sr.size = {13.34f, 7.5f};
  sr.sortingOrder = kWallOrder;

  Object& root = Object::create("Topos");
  Controller& c = root.add<Controller>();
  c.gameName = "Topos";
  c.gameID = 2;
  c.character = Characters::Keld;
  c.transitionSound = {"Topos_Transition"};
  c.instructionSound = {"Topos_Instruction"};
  c.backgroundSound = {"MusicChapter0"};
  c.concreteSplash = {"ConcreteSplash"};
  c.leakSpurt = {"LeakSpurt"};
  c.transTemplate = transitionTemplate();
  const Tuning& t = content.tuning;
  c.maxSpawnTime = t.maxSpawnTime;
  c.minSpawnTime = t.minSpawnTime;
  c.reduceSpawnTime = t.reduceSpawnTime;
  c.maxToposAtOnce = t.maxToposAtOnce;
  c.scoretoWin = t.scoretoWin;

  std::vector<Leak*> spots;
  Object& wallSpots = Object::create("Spots");
  for (std::size_t i = 0; i < wall.spots.size(); ++i) {
    Object& spot = Object::create("Spot " + std::to_string(i + 1), &wallSpots);
    spot.transform().setPosition(wall.spots[i]);
    auto& hit = spot.add<eng::CircleCollider2D>();
    hit.setTrigger(true);
    hit.setRadius(kHitRadius);
    hit.setOffset({0, kHitLift});
    buildSplash(spot);  // the first emitter among the spot's children: the leak's `drop`
    Leak& leak = spot.add<Leak>();
    leak.leakAnim = buildLeakPicture(spot);
    leak.fake = buildDuck(spot);
    c.topoSpots.push_back(spot);
    spots.push_back(&leak);
  }

  // Keld stands at the left on the shop's floor, watching the pipes.
  Object& keld = Object::create("Keld");
  keld.transform().setLocalPosition({-5.45f, -3.4f, 0});
  keld.transform().setLocalScale(0.85f);
  auto& rig = keld.add<eng::SkeletonAnimation>();
  rig.sortingOrder = kKeldOrder;
  if (rig.setRig("cast/keld")) rig.setAnimation(0, "idle", true);
  c.keld = rig;

  buildOverlay(c, spots);
  Hand& hand = components::buildHand();
  hand.object().setActive(false);  // it shows with the first leak
  c.hand = hand;

  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // With --scene Topos --autoplay the game's own bot plays it from its transition to its
  // continue; the story from the first scene brings its own (game::Autoplay).
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace Topos
