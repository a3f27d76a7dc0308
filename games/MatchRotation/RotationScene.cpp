#include "games/MatchRotation/RotationScene.h"

#include "components/Hand.h"
#include "components/ProgressBarUI.h"
#include "components/ProgressBarUIBuild.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/MatchRotation/Bot.h"
#include "games/MatchRotation/Controller.h"
#include "games/MatchRotation/Layout.h"
#include "menus/EndPopUp.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace MatchRotation {
namespace {

Object& spriteObject(const char* name, const std::string& art, Vec2 at, int order) {
  Object& o = Object::create(name);
  o.transform().setPosition(at);
  o.add<eng::SpriteRenderer>(art).sortingOrder = order;
  return o;
}

eng::Template transitionPicture() {
  // In the transition screen's content box (canvas units): a picture with turned pieces.
  return {"RotationTransition", [](Object& picture) {
            eng::RectTransform::of(picture).place({0.5f, 0.5f}, {420, 420}, {0, -20});
            picture.add<eng::Image>("rotation/transition").raycastTarget = false;
          }};
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadContent()); }

void buildGame(const Content& content) {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(Vec3{0, 0, -10});
  camObj.add<eng::Camera>().background = eng::Color::rgb(0xE4F0FA);
  spriteObject("Background", "rotation/background", {0, 0}, kBackgroundOrder).transform().setPosition(Vec3{0, 0, 5});
  spriteObject("Frame", "rotation/frame", kBoardAt, kFrameOrder);

  Object& root = Object::create("Rotation");
  Controller& c = root.add<Controller>();
  c.gameName = "Rotation";
  c.gameID = 18;
  c.character = Characters::Nilo;
  c.transitionSound = {"Rotation_Transition"};
  c.instructionSound = {"Rotation_Instruction"};
  c.playInstructionOnEnter = false;  // the game says it, with Nilo talking
  c.backgroundSound = {"MusicChapter3"};
  c.pieceSound = {"PieceTurn"};
  c.fillColor = eng::Color::rgb(0xFFF4E4);  // a narrow or wide picture is mounted on paper
  c.transitionPref = transitionPicture();
  c.textures = content.pictures;
  c.boards = content.boards;
  c.iterations = static_cast<int>(content.boards.size());
  if (c.textures.empty() || c.boards.empty()) {
    eng::log::error("Rotation: the scene is refused: levels/MatchRotation/pictures.txt needs a picture and a board");
    c.destroy();
    return;
  }
  if (c.textures.size() < c.boards.size())
    eng::log::warn("Rotation: {} pictures for a game of {} boards; some are shown twice", c.textures.size(), c.boards.size());

  // The board: where the picture goes and how big it is; hidden once play starts.
  Object& model = spriteObject("Model", "rotation/frame", kBoardAt, kPieceOrder);
  model.transform().setLocalScale(Vec3{kBoardSize, kBoardSize, 1});
  model.get<eng::SpriteRenderer>()->size = {1, 1};
  c.model = model;

  // Nilo stands beside the board, breathing; he talks and cheers.
  Object& nilo = Object::create("Nilo");
  nilo.transform().setLocalPosition(Vec3{kNiloAt, 0});
  nilo.transform().setLocalScale(kNiloScale);
  auto& rig = nilo.add<eng::SkeletonAnimation>();
  rig.sortingOrder = kNiloOrder;
  if (rig.setRig("cast/nilo")) rig.setAnimation(0, "idle", true);
  c.nilo = nilo;

  c.hand = components::buildHand();

  Object& ui = Object::create("Play");
  ui.add<eng::Canvas>().sortingOrder = 10;
  eng::RectTransform::of(ui);
  c.bar = buildProgressBarUI(ui, "ProgressBar", {0.5f, 1}, {520, 40}, {60, -30});
  c.bar->SetCharacter(static_cast<int>(c.character));  // in colour from the first frame

  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // Played alone (--scene Rotation --autoplay) the game's own bot plays it from its transition
  // to its continue; the story from the first scene puts its bot on through game::Bots.
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace MatchRotation
