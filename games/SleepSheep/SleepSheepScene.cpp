#include "games/SleepSheep/SleepSheepScene.h"

#include <array>
#include <memory>

#include "components/Hand.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RigData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/SleepSheep/Bot.h"
#include "games/SleepSheep/Controller.h"
#include "games/SleepSheep/NightSky.h"
#include "games/SleepSheep/Sheep.h"
#include "games/SleepSheep/SheepCourse.h"
#include "menus/EndPopUp.h"
#include "menus/SceneKit.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace SleepSheep {
namespace {

// Drawing orders in the world: the meadow, the sky's stars, the fence, the sheep behind Suvi's
// bed, Suvi between the two halves of her bed.
constexpr int kMeadowOrder = -20, kStarOrder = -15, kFenceOrder = 2, kSheepOrder = 5, kBedBackOrder = 8, kSuviOrder = 9,
              kBedFrontOrder = 10;
/// The bed's bottom left corner and Suvi's feet under the blanket.
constexpr Vec2 kBedAt{2.9f, -3.72f}, kSuviAt{5.32f, -3.52f};
constexpr float kSuviScale = 0.72f;
/// Where the hand taps: in the air before the fence, where the sheep rises; the hand hangs
/// below its fingertip and to the right, clear of the fence.
constexpr Vec2 kHandPoint{course::kFenceX - 1.6f, 1.2f};
/// The stars of the sky in the order they come out, in screen pixels from the top left.
constexpr std::array<Vec2, 12> kSkyStars = {{{560, 100}, {300, 250}, {980, 240}, {760, 330}, {420, 60}, {1260, 330},
                                              {140, 300}, {1040, 90}, {640, 210}, {860, 60}, {480, 320}, {240, 110}}};
Vec2 worldOfPixel(Vec2 px) { return {(px.x - 667) / 100, (375 - px.y) / 100}; }

Object& sprite(const char* name, const std::string& art, Vec3 at, Vec2 pivot, int order, Object* parent = nullptr) {
  Object& o = Object::create(name, parent);
  o.transform().setPosition(at);
  auto& sr = o.add<eng::SpriteRenderer>(art);
  sr.pivot = pivot;
  sr.sortingOrder = order;
  return o;
}

/// A trigger area the sheep runs into: from `left` a little way to the right, the whole height.
void area(const char* tag, float left, float width) {
  Object& o = Object::create(tag);
  o.setTag(tag);
  o.transform().setPosition(Vec2{left + width / 2, 0});
  auto& box = o.add<eng::BoxCollider2D>();
  box.setTrigger(true);
  box.setSize({width, 9});
}

eng::Template transitionTemplate() {
  return {"SuviAsleep", [](Object& o) {
            eng::RectTransform::of(o).place({0.5f, 0.5f}, {600, 400}, {300, -40});
            o.add<eng::Image>("sleepsheep/transition").raycastTarget = false;
          }};
}

/// The rig once per look: the same parts and animations, other wool and faces.
std::vector<eng::RigPtr> looksOf(const std::vector<SheepLook>& sheep) {
  std::vector<eng::RigPtr> out;
  eng::RigPtr base = eng::RigData::load("sleepsheep/sheep");
  if (!base) return out;
  if (sheep.empty()) out.push_back(base);
  for (const SheepLook& look : sheep) {
    auto rig = std::make_shared<eng::RigData>(*base);
    for (eng::RigPart& part : rig->parts) {
      if (part.name == "body") part.sprite = look.sprite("wool");
      else if (part.name == "tail") part.sprite = look.sprite("tail");
      else if (part.name == "head") part.sprite = look.sprite("head");
      else if (part.name == "ear") part.sprite = look.sprite("ear");
    }
    out.push_back(std::move(rig));
  }
  return out;
}

Sheep& buildSheep(const MeadowFile& content) {
  const Tuning& t = content.tuning;
  Object& o = Object::create("Sheep");
  o.transform().setPosition(Vec2{course::kStartX, course::kFloorY});
  auto& body = o.add<eng::Rigidbody2D>();
  body.setFreezeRotation(true);
  body.setMass(course::kMass);
  body.setGravityScale(Sheep::kJumpGravityScale);
  auto& wool = o.add<eng::BoxCollider2D>();
  wool.setSize({course::kBodyFront - course::kBodyBack, course::kBodyTop - 0.02f});
  wool.setOffset({(course::kBodyFront + course::kBodyBack) / 2, (course::kBodyTop + 0.02f) / 2});
  wool.setFriction(0);
  auto& head = o.add<eng::CircleCollider2D>();
  head.setRadius(course::kHeadRadius);
  head.setOffset({course::kHeadX, course::kHeadY});
  head.setFriction(0);

  Object& rigObj = Object::create("Rig", &o);
  auto& rig = rigObj.add<eng::SkeletonAnimation>();
  rig.sortingOrder = kSheepOrder;

  Sheep& sheep = o.add<Sheep>();
  sheep.rb = body;
  sheep.anim = rig;
  sheep.jumpForce = static_cast<float>(t.jumpForce);
  sheep.movForce = t.firstforce;
  sheep.bee = {"SheepBaa"};
  sheep.scratch = {"FenceBump"};
  sheep.looks = looksOf(content.sheep);
  if (!sheep.looks.empty()) {
    sheep.Wear(static_cast<std::size_t>(eng::random().range(0, static_cast<int>(sheep.looks.size()))));
    rig.setAnimation(0, "idle", true);
  }
  Object& stars = Object::create("JumpStars");
  stars.transform().setPosition(Vec2{course::kCartX + 0.4f, course::kFloorY + 1.6f});
  sheep.starExplosionPos = stars;
  return sheep;
}

void buildFence(Controller& c) {
  Object& fence = sprite("Fence", "sleepsheep/fence", Vec3{course::kFenceX, course::kFloorY, 0}, {0.5f, 4.f / 112}, kFenceOrder);
  // One collider a picket: the pickets stand side by side across the fence's middle.
  const float picket = 2 * course::kFenceHalfWidth / 3;
  for (int i = 0; i < 3; ++i) {
    auto& box = fence.add<eng::BoxCollider2D>();
    box.setSize({picket, 1.0f});
    box.setOffset({-course::kFenceHalfWidth + picket * (static_cast<float>(i) + 0.5f), 0.5f});
    box.setFriction(0);
  }
  c.fence = fence;
}

void buildGround() {
  Object& floor = Object::create("Floor");
  floor.setTag("Floor");
  floor.transform().setPosition(Vec2{0, course::kFloorY - 1});
  auto& box = floor.add<eng::BoxCollider2D>();
  box.setSize({24, 2});
  box.setFriction(0);
}

void buildSky(Controller& c) {
  Object& skyObj = Object::create("Sky");
  NightSky& sky = skyObj.add<NightSky>();
  for (std::size_t i = 0; i < kSkyStars.size(); ++i) {
    Object& s = sprite("Star", "sleepsheep/sky_star", Vec3{worldOfPixel(kSkyStars[i]), 1}, {0.5f, 0.5f}, kStarOrder, &skyObj);
    sky.stars.emplace_back(s);
  }
  c.sky = sky;
}

void buildBed(Controller& c) {
  sprite("BedBack", "sleepsheep/bed_back", Vec3{kBedAt, 0}, {0, 0}, kBedBackOrder);
  Object& suvi = Object::create("Suvi");
  suvi.transform().setPosition(kSuviAt);
  suvi.transform().setLocalScale(kSuviScale);
  auto& rig = suvi.add<eng::SkeletonAnimation>();
  rig.sortingOrder = kSuviOrder;
  if (rig.setRig("cast/suvi")) rig.setAnimation(0, "idle", true);
  c.suvi = rig;
  sprite("BedFront", "sleepsheep/bed_front", Vec3{kBedAt, 0}, {0, 0}, kBedFrontOrder);
}

/// The lose panel: the bumped sheep on a card, and the big round button that starts again.
void buildLosePanel(Controller& c, Sheep& sheep) {
  Object& canvas = menus::kit::canvas("LosePanel", 100);
  Object& card = menus::kit::image("Card", canvas, "sleepsheep/lose_panel", {0.5f, 0.5f}, {560, 320}, {0, 180});
  card.get<eng::Image>()->raycastTarget = true;  // presses on the card are not jumps
  Object& retry = menus::kit::image("Retry", card, "sleepsheep/retry", {0.5f, 0.5f}, {170, 170}, {152, 0});
  menus::kit::onClick(retry, sheep, &Sheep::ResetSheep);
  // The button breathes, so the eye goes to it.
  auto& anim = retry.add<eng::Animator>();
  auto clip = std::make_shared<eng::AnimationClip>("Breathe");
  const eng::AnimationCurve breathe{{0, 1}, {0.6f, 1.08f}, {1.2f, 1}};
  clip->setCurve("", eng::AnimatedProperty::ScaleX, breathe);
  clip->setCurve("", eng::AnimatedProperty::ScaleY, breathe);
  clip->setLooping(true);
  anim.addState("Breathe", clip);
  canvas.setActive(false);
  c.sheepLose = canvas;
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadMeadows()); }

void buildGame(const MeadowFile& content) {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(Vec3{0, 0, -10});
  camObj.add<eng::Camera>().background = eng::Color::rgb(0x2B3A6B);
  if (content.meadows.empty()) {
    eng::log::error("Sleepy sheep: the scene is refused: levels/SleepSheep/meadow.txt has no meadow to play in");
    return;
  }
  // A replay, or the next play of the story, opens in another meadow when there is one.
  const int count = static_cast<int>(content.meadows.size());
  const int drawn = count > 1 && Controller::lastMeadow >= 0 && Controller::lastMeadow < count
                        ? (Controller::lastMeadow + eng::random().range(1, count)) % count
                        : eng::random().range(0, count);
  Controller::lastMeadow = drawn;
  const Meadow& meadow = content.meadows[static_cast<std::size_t>(drawn)];
  Object& bg = sprite("Meadow", meadow.picture, Vec3{0, 0, 5}, {0.5f, 0.5f}, kMeadowOrder);
  bg.get<eng::SpriteRenderer>()->size = {13.34f, 7.5f};

  Object& root = Object::create("SleepSheep");
  Controller& c = root.add<Controller>();
  c.gameName = "SleepSheep";
  c.gameID = 9;
  c.character = Characters::Suvi;
  c.transitionSound = {"SleepSheep_Transition"};
  c.instructionSound = {"SleepSheep_Instruction"};
  c.backgroundSound = {"Lullaby"};
  c.boing = {"SheepBoing"};
  c.shh = {"Hush"};
  c.endNarr = {"SleepSheep_End"};
  c.loseNarr = {"SleepSheep_Wake"};
  c.transTemplate = transitionTemplate();
  c.minforce = content.tuning.minforce;
  c.maxforce = content.tuning.maxforce;
  c.defaultNanaTime = content.tuning.lullabySeconds;
  c.guideSeconds = content.tuning.guideSeconds;

  buildSky(c);
  buildGround();
  buildFence(c);
  const float jump = static_cast<float>(content.tuning.jumpForce);
  area("Hand", course::handAreaX(static_cast<float>(content.tuning.firstforce), jump), 0.3f);
  area("ShoppingCart", course::kCartX, 0.3f);
  area("Finish", course::kFinishX, 0.3f);
  area("End", course::kEndX, 1);
  Object& spawn = Object::create("SpawnPoint");
  spawn.transform().setPosition(Vec2{course::kSpawnX, course::kFloorY});
  c.spawnPoint = spawn;
  Object& tap = Object::create("HandPoint");
  tap.transform().setPosition(kHandPoint);
  c.handPoint = tap;

  Sheep& sheep = buildSheep(content);
  buildBed(c);
  buildLosePanel(c, sheep);

  Hand& hand = components::buildHand();
  hand.object().setActive(false);  // it shows when the first sheep comes near the fence
  c.hand = hand;

  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // With --scene SleepSheep --autoplay the game's own bot plays it from its transition to its
  // continue; the story from the first scene brings its own (game::Autoplay).
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace SleepSheep
