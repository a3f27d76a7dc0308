#include "games/Areas/AreasScene.h"

#include "components/Hand.h"
#include "components/ProgressBarUI.h"
#include "components/ProgressBarUIBuild.h"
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
#include "games/Areas/Bot.h"
#include "games/Areas/CheckButton.h"
#include "games/Areas/Controller.h"
#include "games/Areas/Layout.h"
#include "games/Areas/PaletteButton.h"
#include "games/Areas/PictureTemplate.h"
#include "menus/EndPopUp.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace Areas {
namespace {

eng::SpriteRenderer& sprite(Object& o, const std::string& art, int order) {
  auto& sr = o.add<eng::SpriteRenderer>(art);
  sr.sortingOrder = order;
  return sr;
}

Object& spriteObject(const char* name, const std::string& art, Object* parent, Vec2 at, int order) {
  Object& o = Object::create(name, parent);
  o.transform().setPosition(at);
  sprite(o, art, order);
  return o;
}

/// A paint of the palette: the dab (tinted with its colour), its outline and shine, and the
/// halo shown round it while it is chosen.
Object& paletteButton(int index) {
  const Vec2 at{kPaletteX[index % 2], kPaletteY[index / 2]};
  Object& paint = spriteObject(("Paint " + std::to_string(index)).c_str(), "areas/dab", nullptr, at, kPaintOrder);
  spriteObject("Ring", "areas/dab_ring", &paint, at, kPaintOrder + 1);
  spriteObject("Halo", "areas/halo", &paint, at, kHaloOrder).setActive(false);
  paint.add<eng::CircleCollider2D>().setRadius(kPaintRadius);
  paint.add<PaletteButton>().index = index;
  return paint;
}

eng::Template transitionPicture() {
  // In the transition screen's content box (canvas units): it starts small in a corner and
  // grows towards the middle while Suvi's story is told.
  return {"AreasTransition", [](Object& picture) {
            eng::RectTransform::of(picture).place({0.5f, 0.5f}, {480, 352}, {300, -110});
            picture.add<eng::Image>("areas/transition").raycastTarget = false;
            picture.transform().setLocalScale(0.3f);
          }};
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadPictures()); }

void buildGame(const PictureSet& content) {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(Vec3{0, 0, -10});
  camObj.add<eng::Camera>().background = eng::Color::rgb(0xF7F2FF);
  spriteObject("Background", "areas/background", nullptr, {0, 0}, kBackgroundOrder).transform().setPosition(Vec3{0, 0, 5});
  spriteObject("Easel", "areas/easel", nullptr, kEaselAt, kEaselOrder);

  Object& root = Object::create("Areas");
  Controller& c = root.add<Controller>();
  c.gameName = "Areas";
  c.gameID = 12;
  c.character = Characters::Suvi;
  c.transitionSound = {"Areas_Transition"};
  c.instructionSound = {"Areas_Instruction"};
  c.playInstructionOnEnter = false;  // the game says it, with Suvi talking
  c.backgroundSound = {"MusicChapter2"};
  c.areaSound = {{"PaintDab1"}, {"PaintDab2"}, {"PaintDab3"}};
  c.colorClick = {"PaintPick"};
  c.dotsNarration = "Areas_Dots";
  c.checkNarration = "Areas_Check";
  c.transTemplate = transitionPicture();
  for (std::size_t i = 0; i < content.pictures.size(); ++i) {
    const PictureSpec& spec = content.pictures[i];
    ToPaint picture;
    picture.template_ = pictureTemplate(spec, static_cast<int>(i));
    for (const Paint& p : spec.palette) {
      picture.colors.push_back(p.colour);
      picture.colorNames.push_back(p.clip);
    }
    c.templates.push_back(std::move(picture));
  }
  if (c.templates.empty()) {
    eng::log::error("Areas: the scene is refused: levels/Areas/pictures.txt needs a picture that can be painted");
    c.destroy();
    return;
  }
  if (static_cast<int>(c.templates.size()) < c.iterations)
    eng::log::warn("Areas: {} pictures for a game of {}; some are shown twice", c.templates.size(), c.iterations);

  c.frame = Object::create("Frame");
  c.frame->transform().setPosition(kCanvasCentre);
  for (int i = 0; i < kMaxPalette; ++i) c.colorButtons.push_back(*paletteButton(i).get<eng::SpriteRenderer>());
  Object& check = spriteObject("Check", "areas/check", nullptr, kCheckAt, kPaintOrder);
  check.add<eng::CircleCollider2D>().setRadius(kCheckRadius);
  check.add<CheckButton>();
  c.check = check;

  // Suvi stands beside her easel, breathing; she talks, cheers and shakes her head.
  Object& suvi = Object::create("Suvi");
  suvi.transform().setLocalPosition(Vec3{kSuviAt, 0});
  suvi.transform().setLocalScale(kSuviScale);
  auto& rig = suvi.add<eng::SkeletonAnimation>();
  rig.sortingOrder = kSuviOrder;
  if (rig.setRig("cast/suvi")) rig.setAnimation(0, "idle", true);
  c.suviAnim = suvi;

  Hand& hand = components::buildHand();
  hand.object().setActive(false);  // a first visit shows it (the controller's awake)
  c.hand = hand;
  c.canvasHand = hand.object();

  Object& ui = Object::create("Play");
  ui.add<eng::Canvas>().sortingOrder = 10;
  eng::RectTransform::of(ui);
  c.progressBar = buildProgressBarUI(ui, "ProgressBar", {0.5f, 1}, {520, 40}, {-35, -30});
  c.progressBar->SetCharacter(static_cast<int>(c.character));  // in colour from the first frame

  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // Played alone (--scene Areas --autoplay) the game's own bot plays it from its transition to
  // its continue; the story from the first scene puts its bot on through game::Bots.
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace Areas
