#include "games/Tamagochi/TamagochiScene.h"

#include <memory>

#include "components/Hand.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/BoundsHitTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Tamagochi/Bot.h"
#include "games/Tamagochi/Controller.h"
#include "games/Tamagochi/DragArea.h"
#include "games/Tamagochi/RigPartFollower.h"
#include "games/Tamagochi/ToolButton.h"
#include "menus/EndPopUp.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace Tamagochi {
namespace {

// Where things stand in the bay (world units; the view is 13.34 x 7.5 around the origin).
constexpr Vec2 kTruckAt{0.3f, -3.35f};
constexpr float kTruckScale = 1.2f;
constexpr float kButtonX = 5.72f, kButtonTop = 2.72f, kButtonStep = 1.36f;

// The point of each tool's picture the finger holds, from the boxes its art is drawn in
// (assets/art/tamagochi/generate.py, write_tools).
constexpr std::array<Vec2, kToolCount> kToolPivots = {{{0.1515f, 0.8592f}, {0.625f, 0.942f}, {0.5f, 0.92f}, {0.9444f, 0.9054f},
                                                       {0.5f, 0.5f}}};

Object& sprite(const std::string& name, const std::string& art, Object* parent, int order) {
  Object& o = Object::create(name, parent);
  o.add<eng::SpriteRenderer>(art).sortingOrder = order;
  return o;
}

std::shared_ptr<eng::AnimationClip> scaleClip(const char* name, std::initializer_list<std::pair<float, float>> keys, bool loop) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->setCurve("", eng::AnimatedProperty::ScaleX, eng::AnimationCurve(keys));
  clip->setCurve("", eng::AnimatedProperty::ScaleY, eng::AnimationCurve(keys));
  clip->setLooping(loop);
  return clip;
}

void buildCameraAndBay() {
  Object& cam = Object::create("Main Camera");
  cam.transform().setPosition(Vec3{0, 0, -10});
  cam.add<eng::Camera>().background = eng::Color::rgb(0xE4F3FF);
  Object& bay = sprite("Background", "tamagochi/background", nullptr, -10);
  bay.get<eng::SpriteRenderer>()->size = {13.34f, 7.5f};
  bay.transform().setPosition(Vec3{0, 0, 5});
}

/// Brax's truck with its face and arms, the mud and foam laid on its cab, its touch area and
/// the sparkles that come while it is dried.
void buildTruck(Controller& c, const std::string& dirt) {
  Object& truck = Object::create("Truck");
  truck.transform().setPosition(kTruckAt);
  truck.transform().setLocalScale(kTruckScale);
  auto& rig = truck.add<eng::SkeletonAnimation>();
  if (rig.setRig("tamagochi/truck")) rig.setAnimation(0, "idle", true);
  c.vordelAnim = rig;

  auto layer = [&](const char* name, const std::string& art, int order) -> eng::SpriteRenderer& {
    Object& o = sprite(name, art, &truck, order);
    auto& follow = o.add<RigPartFollower>();
    follow.rig = rig;
    follow.part = "cab";
    return *o.get<eng::SpriteRenderer>();
  };
  c.dirtImage = layer("Dirt", dirt, 1);
  eng::SpriteRenderer& foam = layer("Foam", "tamagochi/foam", 2);
  foam.color = eng::Color::white().withAlpha(0);
  c.foamImage = foam;

  Object& area = Object::create("TouchArea", &truck);
  auto& box = area.add<eng::BoxCollider2D>();
  box.setTrigger(true);
  box.setSize({4.4f, 4.5f});  // the cab, its arms at rest and the wheels
  box.setOffset({0, 2.25f});
  area.add<DragArea>();

  Object& shine = Object::create("Sparkles");
  shine.transform().setPosition(Vec2{kTruckAt.x, kTruckAt.y + 2.5f});
  auto& stars = shine.add<eng::ParticleEmitter>();
  stars.sprite = "tamagochi/sparkle";
  stars.shape = eng::EmitShape::Box;
  stars.boxSize = {4.8f, 4.4f};
  stars.space = eng::SimulationSpace::World;
  stars.startSpeed = {0.1f, 0.5f};
  stars.startLifetime = {0.5f, 1.0f};
  stars.startSize = {0.35f, 0.75f};
  stars.endColor = eng::Color::white().withAlpha(0);
  stars.rateOverTime = 24;
  stars.sortingOrder = 5;
  c.particleStars = stars;
  c.praiseAt = Vec3{kTruckAt.x, kTruckAt.y + 3.4f, 0};
  c.maxPosY = kTruckAt.y + 4.3f * kTruckScale;  // the cab's roof
  // The hand rubs across the windscreen, then across the face.
  c.handPoses = {{2.1f, 1.1f, 0}, {-1.5f, 1.1f, 0}, {2.1f, -0.7f, 0}, {-1.5f, -0.7f, 0}};
}

/// The tool under the finger: its picture, the foam of the soap and the brush, the water jet,
/// the spray's mist, and the bubbles it blows while soaping and brushing.
void buildTool(Controller& c) {
  Object& tool = sprite("Tool", "tamagochi/tool_hose", nullptr, 30);
  const char* pictures[kToolCount] = {"tamagochi/tool_hose", "tamagochi/tool_soap", "tamagochi/tool_brush", "tamagochi/tool_spray",
                                      "tamagochi/tool_rag"};
  for (int i = 0; i < kToolCount; ++i) {
    c.toolsSprites[static_cast<std::size_t>(i)] = pictures[i];
    c.toolsPivots[static_cast<std::size_t>(i)] = kToolPivots[static_cast<std::size_t>(i)];
  }
  sprite("Foam", "tamagochi/soap_foam", &tool, 31).setActive(false);
  Object& water = sprite("Water", "tamagochi/water_jet", &tool, 29);
  water.get<eng::SpriteRenderer>()->pivot = kToolPivots[0];
  water.setActive(false);
  sprite("Spray", "tamagochi/spray_mist", &tool, 31).setActive(false);
  c.maskInitialPos = {-0.25f, 0};
  c.maskFinalPos = {0.75f, 0};

  Object& blow = Object::create("Bubbles", &tool);
  auto& bubbles = blow.add<eng::ParticleEmitter>();
  bubbles.sprite = "tamagochi/bubble";
  bubbles.space = eng::SimulationSpace::World;
  bubbles.shape = eng::EmitShape::Circle;
  bubbles.radius = 0.25f;
  bubbles.startSpeed = {0.5f, 1.4f};
  bubbles.startLifetime = {1.0f, 1.8f};
  bubbles.startSize = {0.2f, 0.45f};
  bubbles.gravity = {0, 0.7f};
  bubbles.endColor = eng::Color::white().withAlpha(0.2f);
  bubbles.rateOverTime = 16;
  bubbles.sortingOrder = 32;
  c.particleBubles = bubbles;
  tool.setActive(false);
  c.currTool = tool;
}

/// The five tool buttons in a column at the right, each dim until its step comes, and the glow
/// behind the one to press.
void buildButtons(Controller& c) {
  Object& glow = sprite("Glow", "tamagochi/button_glow", nullptr, 9);
  glow.add<eng::Animator>().addState("pulse", scaleClip("pulse", {{0.f, 1.f}, {0.5f, 1.12f}, {1.f, 1.f}}, true));
  glow.setActive(false);
  c.glow = glow;
  const char* icons[kToolCount] = {"tamagochi/icon_hose", "tamagochi/icon_soap", "tamagochi/icon_brush", "tamagochi/icon_spray",
                                   "tamagochi/icon_rag"};
  for (int i = 0; i < kToolCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Object& button = sprite("Tool_" + std::string(kToolNames[k]), "tamagochi/button", nullptr, 10);
    button.transform().setPosition(Vec2{kButtonX, kButtonTop - kButtonStep * static_cast<float>(i)});
    button.get<eng::SpriteRenderer>()->color = c.desactivateColor;
    button.add<eng::BoundsHitTarget>();
    button.add<ToolButton>().phase = static_cast<WashingPhase>(i);
    Object& icon = sprite("Icon", icons[i], &button, 11);
    icon.transform().setLocalScale(0.78f);
    icon.get<eng::SpriteRenderer>()->color = c.desactivateColor;
    auto& animator = button.add<eng::Animator>();
    animator.addState("idle", scaleClip("idle", {{0.f, 1.f}}, false));
    animator.addState("buttonAnim", scaleClip("buttonAnim", {{0.f, 1.f}, {0.12f, 1.25f}, {0.28f, 0.94f}, {0.4f, 1.f}}, false));
    c.toolsImages[k] = button;
  }
}

eng::Template transitionPicture() {
  // Shown in the transition screen's content box (canvas units): the muddy truck, waving.
  return {"MuddyTruck", [](Object& o) {
            eng::RectTransform::of(o).place({0.5f, 0.5f}, {380, 380}, {300, -60});
            o.add<eng::Image>("tamagochi/transition").raycastTarget = false;
          }};
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadWash()); }

void buildGame(const std::optional<WashContent>& content) {
  buildCameraAndBay();
  if (!content || content->dirt.empty()) {
    eng::log::error("Car wash: the scene is refused: levels/Tamagochi/wash.txt names no muddy look that can be drawn");
    return;
  }
  Object& root = Object::create("Tamagochi");
  Controller& c = root.add<Controller>();
  c.gameName = "Car wash";
  c.gameID = 4;
  c.character = Characters::Brax;
  c.transitionSound = {"Tamagochi_Transition"};
  c.instructionSound = {"Tamagochi_Instruction"};
  c.backgroundSound = {"MusicChapter0"};
  c.transitionPref = transitionPicture();
  c.hoseNarr = "Tamagochi_Hose";
  c.soapNarr = "Tamagochi_Soap";
  c.brushNarr = "Tamagochi_Brush";
  c.cleanNarr = "Tamagochi_Clean";
  c.sprayNarr = "Tamagochi_Spray";
  c.ragNarr = "Tamagochi_Rag";
  c.endNarr = "Tamagochi_End";
  c.hoseLoop = {"WashHose"};
  c.soapLoop = {"WashSoap"};
  c.brushLoop = {"WashBrush"};
  c.sprayLoop = {"WashSpray"};
  c.ragLoop = {"WashRag"};
  c.unlockPhase = {"WashUnlock"};
  const WashTuning& t = content->tuning;
  c.dragDuration = t.dragDuration;
  c.semiAlfa = t.semiAlfa;
  c.BrushAlfa = t.BrushAlfa;
  c.vorrdelStartColor = t.vorrdelStartColor;
  c.sprayTime = t.sprayTime;
  c.handSpeed = t.handSpeed;

  const int look = pickDirt(static_cast<int>(content->dirt.size()), Controller::lastDirt, eng::random());
  Controller::lastDirt = look;
  buildTruck(c, content->dirt[static_cast<std::size_t>(look)]);
  buildTool(c);
  buildButtons(c);

  Object& brax = Object::create("Brax");
  brax.transform().setPosition(Vec2{-5.25f, -3.45f});
  brax.transform().setLocalScale(0.95f);
  auto& braxRig = brax.add<eng::SkeletonAnimation>();
  if (braxRig.setRig("cast/brax")) braxRig.setAnimation(0, "idle", true);
  c.braxAnim = braxRig;

  c.hand = components::buildHand();
  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // With --scene Tamagochi --autoplay the wash's own bot plays it from its transition to its
  // continue; the story from the first scene brings its own (game::Autoplay).
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace Tamagochi
