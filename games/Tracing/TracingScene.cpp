#include "games/Tracing/TracingScene.h"

#include "components/Hand.h"
#include "components/ProgressBar.h"
#include "core/seams/Profile.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Tracing/Alphabets.h"
#include "games/Tracing/Bot.h"
#include "games/Tracing/Controller.h"
#include "games/Tracing/LetterTemplate.h"
#include "games/Tracing/Trail.h"
#include "menus/EndPopUp.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace Tracing {
namespace {

/// Letters traced in one game.
constexpr int kLettersAGame = 5;

Object& sprite(const char* name, const char* art, Object* parent, Vec2 size, int order) {
  Object& o = Object::create(name, parent);
  auto& sr = o.add<eng::SpriteRenderer>(art);
  sr.size = size;
  sr.sortingOrder = order;
  return o;
}

void buildCameraAndBackground() {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(Vec3{0, 0, -10});
  camObj.add<eng::Camera>().background = eng::Color::rgb(0xF7F2FF);
  Object& bg = sprite("Background", "tracing/background", nullptr, {13.34f, 7.5f}, -10);
  bg.transform().setPosition(Vec3{0, 0, 5});
  Object& board = sprite("Board", "tracing/board", nullptr, kBoardSize, 0);
  board.transform().setPosition(Vec3{kBoardCentre, 4});
}

/// The bar of letters traced across the top of the board: border, background, filling.
ProgressBar& buildProgressBar() {
  Object& bar = Object::create("ProgressBar");
  bar.transform().setPosition(Vec2{kBoardCentre.x, 3.38f});
  sprite("Border", "tracing/bar", &bar, {6.2f, 0.5f}, 20);
  sprite("Background", "tracing/bar", &bar, {5.9f, 0.3f}, 21);
  Object& fill = sprite("Filling", "tracing/bar", &bar, {5.9f, 0.3f}, 22);
  fill.get<eng::SpriteRenderer>()->pivot = {0, 0.5f};
  fill.transform().setLocalPosition({-2.95f, 0, 0});
  auto& pb = bar.add<ProgressBar>();
  pb.contentMask = fill;
  return pb;
}

eng::Template transitionPicture() {
  // Shown in the transition screen's content box (canvas units): Suvi's letter and pencil,
  // small in a corner at first, growing to the middle while the story is told.
  return {"Letter picture", [](Object& picture) {
            eng::RectTransform::of(picture).place({0.5f, 0.5f}, {440, 440}, {300, -110});
            picture.add<eng::Image>("tracing/transition").raycastTarget = false;
            picture.transform().setLocalScale(0.3f);
          }};
}

}  // namespace

void buildScene(eng::Scene&) {
  const std::string language = seams::profile().Language ? seams::profile().Language() : std::string("en");
  buildGame(loadAlphabet(language));
}

void buildGame(const std::vector<Glyph>& glyphs, int iterations) {
  buildCameraAndBackground();

  Object& root = Object::create("Tracing");
  root.transform().setPosition(Vec3{kBoardCentre, 0});
  Controller& c = root.add<Controller>();
  c.gameName = "Tracing";
  c.gameID = 5;
  c.character = Characters::Suvi;
  c.iterations = iterations > 0 ? iterations : kLettersAGame;
  c.transitionSound = {"Tracing_Transition"};
  c.instructionSound = {"Tracing_Instruction"};
  c.playInstructionOnEnter = false;  // said by the game, before the first letter's name
  c.backgroundSound = {"MusicChapter1"};
  c.pointerSound = {"TracingDot"};
  c.transTemplate = transitionPicture();
  c.maxAngle = 70;
  // Dots close enough to read as one line of paint, however fast the finger goes.
  c.maxDistance = 0.15f;
  c.rightColor = eng::Color::rgb(0x8E5CD9);
  c.errorColor = eng::Color::rgb(0xF25C54);
  for (const Glyph& g : glyphs) c.items.push_back(letterTemplate(g));
  if (c.items.empty()) {
    eng::log::error("Tracing: the scene is refused: no letter of levels/Tracing could be read for this language");
    c.destroy();
    return;
  }

  Object& paint = Object::create("Brushes", &root);
  paint.transform().setLocalPosition(Vec3{0, 0, -0.05f});
  auto& trail = paint.add<Trail>();
  trail.area = {-kBoardSize.x / 2, -kBoardSize.y / 2, kBoardSize.x, kBoardSize.y};
  trail.SetColor(c.rightColor);
  c.brushParent = trail;

  c.progressBar = buildProgressBar();
  c.progressBar->SetCharacter(static_cast<int>(c.character));  // in colour from the first frame
  c.hand = components::buildHand().object();
  // Suvi stands left of the board and reacts to every letter.
  Object& suvi = Object::create("Suvi");
  suvi.transform().setLocalPosition({-5.15f, -3.2f, 0});
  suvi.transform().setLocalScale(0.85f);
  auto& rig = suvi.add<eng::SkeletonAnimation>();
  if (rig.setRig("cast/suvi")) rig.setAnimation(0, "idle", true);
  c.suviAnim = suvi;

  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // With --scene Tracing --autoplay the game's own bot plays it from its transition to its
  // continue; the story from the first scene brings its own (game::Autoplay).
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace Tracing
