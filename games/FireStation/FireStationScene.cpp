#include "games/FireStation/FireStationScene.h"

#include <string>

#include "components/Hand.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/FireStation/Bot.h"
#include "games/FireStation/Controller.h"
#include "games/FireStation/Pipe.h"
#include "games/FireStation/StationLayout.h"
#include "games/FireStation/TangleFile.h"
#include "games/FireStation/TangleObject.h"
#include "menus/EndPopUp.h"

using eng::Object;
using eng::Vec2;

namespace FireStation {
namespace {

namespace L = layout;

constexpr int kPipeOrder = 20, kPlateOrder = 22, kBraxOrder = 25, kDropOrder = 25;
constexpr eng::Color kInk = eng::Color::rgb(0x2E3A46);

Object& sprite(const std::string& name, const std::string& art, Vec2 at, int order, Object* parent = nullptr) {
  Object& o = Object::create(name, parent);
  o.transform().setLocalPosition(eng::Vec3{at, 0});
  o.add<eng::SpriteRenderer>(art).sortingOrder = order;
  return o;
}

void buildStation() {
  Object& cam = Object::create("Main Camera");
  cam.transform().setPosition(eng::Vec3{0, 0, -10});
  cam.add<eng::Camera>().background = eng::Color::rgb(0xFFF1E0);
  Object& bg = sprite("Background", "firestation/background", {0, 0}, -10);
  bg.transform().setPosition(eng::Vec3{0, 0, 5});
  bg.get<eng::SpriteRenderer>()->size = {13.34f, 7.5f};
}

/// A pipe from the ceiling main: its valve rig, its number plate with as many dots as its
/// number, and the tap area a small finger finds easily (the whole pipe and a margin).
Object& buildPipe(int id) {
  const float x = L::kPipeX[static_cast<std::size_t>(id - 1)];
  Object& pipe = Object::create("Pipe" + std::to_string(id));
  pipe.transform().setPosition(Vec2{x, L::kMouthY});
  auto& rig = pipe.add<eng::SkeletonAnimation>();
  rig.setRig("firestation/pipe");
  rig.sortingOrder = kPipeOrder;
  auto& area = pipe.add<eng::BoxCollider2D>();
  area.setSize({1.4f, 2.5f});
  area.setOffset({0, 0.98f});
  pipe.add<Pipe>().id = id;
  sprite("Plate", "firestation/plate_" + std::to_string(id), {0, L::kPlateY - L::kMouthY}, kPlateOrder, &pipe);
  return pipe;
}

/// The pipes' numbers, in the engine's font on the plates. The canvas follows the screen's
/// height as the camera does, so 100 canvas units are one world unit at any screen shape.
Object& buildNumbers() {
  Object& root = Object::create("PipeNumbers");
  auto& canvas = root.add<eng::Canvas>();
  canvas.sortingOrder = 10;
  canvas.matchWidthOrHeight = 1;
  eng::RectTransform::of(root);
  for (int id = 1; id <= 3; ++id) {
    Object& n = Object::create("Number" + std::to_string(id), &root);
    const Vec2 at{L::kPipeX[static_cast<std::size_t>(id - 1)] * 100, (L::kPlateY + 0.1f) * 100};
    eng::RectTransform::of(n).place({0.5f, 0.5f}, {80, 70}, at);
    auto& t = n.add<eng::Text>(std::to_string(id));
    t.fontSize = 54;
    t.bold = true;
    t.wrap = false;
    t.color = kInk;
  }
  return root;
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadTangles()); }

void buildGame(const std::vector<TangleSpec>& tangles) {
  buildStation();
  Object& root = Object::create("FireStation");
  Controller& c = root.add<Controller>();
  c.gameName = "FireStation";
  c.gameID = 1;
  c.character = Characters::Brax;
  c.iterations = 5;
  c.transitionSound = {"FireStation_Transition"};
  c.instructionSound = {"FireStation_Instruction"};
  c.backgroundSound = {"MusicChapter0"};
  c.waterPipesEffect = {"WaterGush"};
  c.hoseBubbles = {"HoseBubbles"};
  c.transition = {"FireStationPicture", [](Object& pic) {
                    eng::RectTransform::of(pic).place({0.5f, 0.5f}, {520, 428}, {0, 40});
                    pic.add<eng::Image>("firestation/transition").raycastTarget = false;
                  }};

  Object& tangleRoot = Object::create("Tangles");
  for (const TangleSpec& spec : tangles)
    if (Object* t = buildTangle(spec, c.water, &tangleRoot)) c.correctHose.push_back({*t, spec.correct, false, spec.name});
  if (c.correctHose.empty()) {
    eng::log::error("FireStation: the scene is refused: {} holds no tangle that can be played", kTanglesFile);
    c.destroy();
    return;
  }
  if (static_cast<int>(c.correctHose.size()) < c.iterations)
    eng::log::warn("FireStation: {} tangles for {} a game; some will be shown twice", c.correctHose.size(), c.iterations);

  c.pipe1 = buildPipe(1);
  c.pipe2 = buildPipe(2);
  c.pipe3 = buildPipe(3);
  c.numbers = buildNumbers();

  // Brax stands at the left, under the pipes' corner, and reacts to every choice.
  Object& brax = Object::create("Brax");
  brax.transform().setLocalPosition({-5.5f, -3.4f, 0});
  brax.transform().setLocalScale(0.8f);
  auto& braxRig = brax.add<eng::SkeletonAnimation>();
  braxRig.sortingOrder = kBraxOrder;
  if (braxRig.setRig("cast/brax")) braxRig.setAnimation(0, "idle", true);
  c.brax = braxRig;

  // A row of drops at the top right, one a tangle, filled as each is solved.
  for (int i = 0; i < c.iterations; ++i) {
    const float x = 6.3f - 0.36f * static_cast<float>(c.iterations - 1 - i);
    Object& d = sprite("Drop" + std::to_string(i + 1), c.dropEmpty, {x, 2.95f}, kDropOrder);
    c.drops.push_back(*d.get<eng::SpriteRenderer>());
  }

  Hand& hand = components::buildHand();
  hand.transform().setPosition(Vec2{L::kPipeX[1], L::kHandPointY});  // until it shows the first right pipe
  c.hand = hand;
  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // With --scene FireStation --autoplay the game's own bot plays it from its transition to its
  // continue; the story from the first scene brings its own (game::Autoplay).
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace FireStation
