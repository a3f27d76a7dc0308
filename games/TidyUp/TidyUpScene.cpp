#include "games/TidyUp/TidyUpScene.h"

#include <memory>

#include "components/Hand.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/TidyUp/Bot.h"
#include "games/TidyUp/Broom.h"
#include "games/TidyUp/Controller.h"
#include "games/TidyUp/DynamicObjects.h"
#include "games/TidyUp/ParticleScale.h"
#include "games/TidyUp/RoomFile.h"
#include "games/TidyUp/RoomLayout.h"
#include "games/TidyUp/StaticObjects.h"
#include "games/TidyUp/ToyDeal.h"
#include "menus/EndPopUp.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace TidyUp {
namespace {

Object& sprite(const char* name, const std::string& art, Vec2 at, Vec2 size, int order, Vec2 pivot = {0.5f, 0.5f}) {
  Object& o = Object::create(name);
  o.transform().setPosition(at);
  auto& sr = o.add<eng::SpriteRenderer>(art);
  sr.size = size;
  sr.pivot = pivot;
  sr.sortingOrder = order;
  return o;
}

eng::Template transitionTemplate() {
  return {"MessyRoom", [](Object& o) {
            eng::RectTransform::of(o).place({0.5f, 0.5f}, {600, 400}, {300, -40});
            o.add<eng::Image>("tidyup/transition").raycastTarget = false;
          }};
}

/// A toy's pulse when the child needs a hint: it grows twice and settles. The first state is
/// the toy at rest, so nothing pulses until a hint asks.
void addPulse(Object& toy) {
  auto& anim = toy.add<eng::Animator>();
  auto rest = std::make_shared<eng::AnimationClip>("Rest");
  const eng::AnimationCurve one{{0, 1}, {1, 1}};
  rest->setCurve("", eng::AnimatedProperty::ScaleX, one);
  rest->setCurve("", eng::AnimatedProperty::ScaleY, one);
  rest->setLooping(true);
  auto grow = std::make_shared<eng::AnimationClip>("GrowButtAnim");
  const eng::AnimationCurve pulse{{0, 1}, {0.2f, 1.22f}, {0.4f, 1}, {0.6f, 1.16f}, {0.8f, 1}};
  grow->setCurve("", eng::AnimatedProperty::ScaleX, pulse);
  grow->setCurve("", eng::AnimatedProperty::ScaleY, pulse);
  anim.addState("Rest", rest);
  anim.addState("GrowButtAnim", grow);
  anim.addTransition("GrowButtAnim", "Rest", "", 1);
}

/// A toy's place: its outline, and the trigger area a toy is let go in. A bucket place's area
/// is the whole mouth of the bucket, so a bucket toy goes in wherever it is dropped over it.
Object& buildPlace(Controller& c, const DealtToy& d, int index) {
  const bool bucket = d.kind.bucket;
  const float box = bucket ? layout::kBucketToySize : layout::kShelfToySize;
  Object& o = sprite("Place", d.kind.outline(), d.place, {box, box}, bucket ? layout::kBucketInsideOrder : layout::kOutlineOrder);
  o.setName("Place" + std::to_string(index));
  auto& area = o.add<eng::BoxCollider2D>();
  area.setTrigger(true);
  if (bucket) {
    area.setSize(layout::kBucketMouth);
    area.setOffset(layout::kBucketMouthAt - d.place);
  } else {
    area.setSize(layout::kShelfArea);
  }
  StaticObjects& s = o.add<StaticObjects>();
  s.index = index;
  s.isBucket = bucket;
  c.objects.emplace_back(o);
  c.placePositions.push_back(d.place);
  return o;
}

DynamicObjects& buildToy(const DealtToy& d, int index, StaticObjects& place) {
  const bool bucket = d.kind.bucket;
  const float box = bucket ? layout::kBucketToySize : layout::kShelfToySize;
  Object& o = sprite("Toy", d.kind.picture(), d.lying, {box, box}, layout::kToyOrder + index);
  o.setName("Toy" + std::to_string(index) + "_" + d.kind.name);
  // A kinematic body, so the places' trigger areas notice the toy as the finger moves it.
  auto& body = o.add<eng::Rigidbody2D>();
  body.setBodyType(eng::BodyType::Kinematic);
  o.add<eng::BoxCollider2D>().setSize({box * layout::kToyGrip, box * layout::kToyGrip});
  addPulse(o);
  DynamicObjects& toy = o.add<DynamicObjects>();
  toy.index = index;
  toy.isBucket = bucket;
  toy.stObj = place;
  toy.placedOrder = bucket ? layout::kBucketInsideOrder : layout::kOutlineOrder + 1;
  return toy;
}

void buildBroom(Controller& c, const RoomFile& room) {
  Object& o = sprite("Broom", "tidyup/broom", room.broomAt, layout::kBroomSize, layout::kBroomOrder, layout::kBroomGrip);
  o.setLayer(layout::kBroomLayer);
  // The whole broom takes the finger; only its bristles sweep.
  auto& grip = o.add<eng::BoxCollider2D>();
  grip.setSize(layout::kBroomSize);
  grip.setOffset({0, layout::kBroomSize.y * (0.5f - layout::kBroomGrip.y)});
  grip.setTrigger(true);
  Object& bristles = Object::create("Bristles", &o);
  bristles.setLayer(layout::kBristleLayer);
  bristles.transform().setLocalPosition(layout::kBristlesAt);
  auto& sweep = bristles.add<eng::BoxCollider2D>();
  sweep.setSize(layout::kBristlesSize);
  sweep.setTrigger(true);
  Broom& b = o.add<Broom>();
  b.audioBroom = {"BroomSweep"};
  o.setActive(false);  // it comes out once every toy is put away
  c.broom = o;
}

void buildDust(Controller& c, const RoomFile& room) {
  Object& o = Object::create("Dust");
  o.transform().setPosition(Vec3{0, -2.675f, 0});
  ParticleScale& fit = o.add<ParticleScale>();
  fit.cameraValues = room.screens;
  auto& dust = o.add<eng::ParticleEmitter>();
  dust.sprite = "tidyup/dust";
  dust.space = eng::SimulationSpace::World;
  dust.shape = eng::EmitShape::Box;
  dust.boxSize = {1, 1};  // the object's scale, from the screen's shape, is the floor it covers
  dust.startSpeed = 0;
  dust.startLifetime = 1e6f;  // dust stays until it is swept
  dust.startSize = {layout::kDustSize * 0.75f, layout::kDustSize * 1.25f};
  dust.sortingOrder = layout::kDustOrder;
  dust.maxParticles = room.tuning.dust;
  dust.collision = true;
  dust.collisionLayers = 1u << layout::kBristleLayer;
  c.rubbish = dust;
}

void buildBrax(Controller& c) {
  Object& brax = Object::create("Brax");
  brax.transform().setPosition(layout::kBraxFeet);
  brax.transform().setLocalScale(layout::kBraxScale);
  auto& rig = brax.add<eng::SkeletonAnimation>();
  rig.sortingOrder = layout::kBraxOrder;
  if (rig.setRig("cast/brax")) rig.setAnimation(0, "idle", true);
  c.brax = rig;
}

}  // namespace

void buildScene(eng::Scene&) {
  std::optional<RoomFile> room = loadRoom();
  buildGame(room ? *room : RoomFile{});
}

void buildGame(const RoomFile& room) {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(Vec3{0, 0, -10});
  camObj.add<eng::Camera>().background = eng::Color::rgb(0xE4F0FA);
  sprite("Room", "tidyup/room", {0, 0}, {13.34f, 7.5f}, layout::kRoomOrder);

  const std::vector<DealtToy> toys = dealToys(room, eng::random());
  if (toys.empty()) {
    eng::log::error("Tidy up: the scene is refused: levels/TidyUp/room.txt gives no toy with a place and a spot on the floor");
    return;
  }

  Object& root = Object::create("TidyUp");
  Controller& c = root.add<Controller>();
  c.gameName = "TidyUp&Clean";
  c.gameID = 14;
  c.character = Characters::Brax;
  c.iterations = 1;
  c.transitionSound = {"TidyUp&Clean_Transition"};
  c.instructionSound = {"TidyUp&Clean_Instruction"};
  c.backgroundSound = {"MusicChapter2"};
  c.endNarr = {"TidyUp&Clean_End"};
  c.sweepNarr = "TidyUp&Clean_Sweep";
  c.shapeNarr = "TidyUp&Clean_Shape";
  c.pickSound = {"PuzzleSelect"};
  c.transTemplate = transitionTemplate();
  c.minPartWin = room.tuning.minPartWin;
  c.dustCount = room.tuning.dust;
  c.hintTime = room.tuning.hintTime;
  c.glideSeconds = room.tuning.glideSeconds;
  c.sweepTo = Vec3{room.sweepTo - layout::kBristlesAt, 0};  // the finger, so the bristles go there

  sprite("BucketBack", "tidyup/bucket_back", layout::kBucketAt, layout::kBucketSize, layout::kBucketBackOrder);
  sprite("BucketFront", "tidyup/bucket_front", layout::kBucketAt, layout::kBucketSize, layout::kBucketFrontOrder);
  for (std::size_t i = 0; i < toys.size(); ++i) {
    const int index = static_cast<int>(i);
    Object& place = buildPlace(c, toys[i], index);
    DynamicObjects& toy = buildToy(toys[i], index, *place.get<StaticObjects>());
    c.toys.emplace_back(toy);
  }
  c.tutorialObj = c.toys.front()->object();
  buildDust(c, room);
  buildBroom(c, room);
  buildBrax(c);

  Hand& hand = components::buildHand();
  hand.moveCurve = eng::AnimationCurve{{0.f, 0.f}, {1.f, 1.f}};
  hand.object().setActive(false);  // shown when play begins
  c.hand = hand;

  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // With --scene "TidyUp&Clean" --autoplay the game's own bot plays it from its transition to
  // its continue; the story from the first scene brings its own (game::Autoplay).
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace TidyUp
