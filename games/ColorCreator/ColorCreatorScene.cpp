#include "games/ColorCreator/ColorCreatorScene.h"

#include <string>

#include "components/Hand.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/BoundsHitTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/ColorCreator/Bot.h"
#include "games/ColorCreator/Check.h"
#include "games/ColorCreator/ColorCopy.h"
#include "games/ColorCreator/Controller.h"
#include "games/ColorCreator/Layout.h"
#include "games/ColorCreator/MixColors.h"
#include "games/ColorCreator/MixTable.h"
#include "menus/EndPopUp.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace ColorCreator {
namespace {

// Drawing order, back to front.
enum Order { kBackground = -10, kShelf = -5, kPot = 1, kPaint = 2, kSwirl = 4, kPour = 6, kBucket = 1, kCard = 1, kDisc = 2,
             kButton = 2, kCup = 20 };

Object& spriteObject(const std::string& name, const std::string& art, Vec2 at, int order, Object* parent = nullptr) {
  Object& o = Object::create(name, parent);
  o.transform().setPosition(at);
  o.add<eng::SpriteRenderer>(art).sortingOrder = order;
  return o;
}

/// The cup of one paint that the finger carries from its bucket to the pot.
eng::Template cupTemplate(int id) {
  const std::string name(kPaintNames[static_cast<std::size_t>(id)]);
  return {"Cup_" + name, [id, name](Object& cup) {
            cup.add<eng::SpriteRenderer>("colorcreator/pour/cup_" + name).sortingOrder = kCup;
            auto& body = cup.add<eng::Rigidbody2D>();
            body.setBodyType(eng::BodyType::Kinematic);
            auto& trigger = cup.add<eng::CircleCollider2D>();
            trigger.setTrigger(true);
            trigger.setRadius(kCupRadius);
            cup.add<ColorCopy>().colorId = id;
          }};
}

eng::Template transitionPicture() {
  // In the transition screen's content box (canvas units): it starts small in a corner and
  // grows towards the middle while Nilo's story is told.
  return {"ColorCreatorTransition", [](Object& picture) {
            eng::RectTransform::of(picture).place({0.5f, 0.5f}, {480, 480}, {300, -110});
            picture.add<eng::Image>("colorcreator/transition").raycastTarget = false;
            picture.transform().setLocalScale(0.3f);
          }};
}

Object& button(const char* name, const char* art, Vec2 at) {
  Object& b = spriteObject(name, art, at, kButton);
  b.add<eng::BoundsHitTarget>();
  b.add<Check>();
  return b;
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadMixTable()); }

void buildGame(const MixTable& table) {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(Vec3{0, 0, -10});
  camObj.add<eng::Camera>().background = eng::Color::rgb(0xE8F1F8);
  spriteObject("Background", "colorcreator/background", {0, 0}, kBackground).transform().setPosition(Vec3{0, 0, 5});

  Object& root = Object::create("ColorCreator");
  root.transform().setPosition(kPaintAt);  // the stars of a right mix burst from the pot
  Controller& c = root.add<Controller>();
  c.gameName = "ColorCreator";
  c.gameID = 11;
  c.character = Characters::Nilo;
  c.transitionSound = {"ColorCreator_Transition"};
  c.instructionSound = {"ColorCreator_Instruction"};
  c.playInstructionOnEnter = false;  // the game says it, before the first colour to make
  c.backgroundSound = {"MusicChapter2"};
  c.paintFalling = {"PaintPour"};
  c.transTemplate = transitionPicture();
  if (!table.complete) {
    eng::log::error("ColorCreator: the scene is refused: levels/ColorCreator/mixes.txt needs all four paints and all six mixes");
    c.destroy();
    return;
  }
  c.SetTable(table);

  // The shelf (its top edge 4 px below the picture's top) and the buckets standing on it.
  spriteObject("Shelf", "colorcreator/shelf", {kPaintAt.x, kShelfTop - 0.31f}, kShelf);
  for (int id = 0; id < kPaints; ++id) {
    const std::string name(kPaintNames[static_cast<std::size_t>(id)]);
    Object& b = spriteObject("Bucket_" + name, "colorcreator/bucket_" + name, {bucketX(id), kBucketY}, kBucket);
    b.add<eng::BoundsHitTarget>();
    auto& mc = b.add<MixColors>();
    mc.colorId = id;
    mc.instance = cupTemplate(id);
    b.setActive(false);  // out when play begins
    c.bucket.push_back(b);
    c.colorMixes[static_cast<std::size_t>(id)].paint = b;
  }

  // The pot: its body, the paint in its mouth (what the cups pour into) and the swirl of a
  // second paint blending in.
  spriteObject("Pot", "colorcreator/pot_body", kPotAt, kPot);
  Object& paint = spriteObject("PotPaint", "colorcreator/pot_paint", kPaintAt, kPaint);
  paint.get<eng::SpriteRenderer>()->color = c.resetMix;
  auto& mouth = paint.add<eng::BoxCollider2D>();
  mouth.setTrigger(true);
  mouth.setSize(kMouthSize);
  mouth.setOffset({0, -0.25f});
  c.colorMix = paint;
  Object& swirl = spriteObject("Swirl", "colorcreator/pot_swirl", kPaintAt + Vec2{0.1f, 0.02f}, kSwirl, &paint);
  swirl.setActive(false);
  c.swirl = *swirl.get<eng::SpriteRenderer>();

  Object& pour = Object::create("Pour");
  pour.transform().setPosition(kPaintAt);
  auto& rig = pour.add<eng::SkeletonAnimation>();
  rig.setRig("colorcreator/pour");
  rig.sortingOrder = kPour;
  pour.setActive(false);
  c.paint = pour;

  spriteObject("Card", "colorcreator/swatch_card", kCardAt, kCard);
  Object& disc = spriteObject("Swatch", "colorcreator/swatch_disc", kSwatchAt, kDisc);
  c.targetSwatch = disc;

  Object& check = button("Check", "colorcreator/check", kCheckAt);
  check.setTag("End");
  c.check = check;
  c.reset = button("Reset", "colorcreator/reset", kResetAt);

  // Nilo stands beside the card, breathing, and reacts to each check.
  Object& nilo = Object::create("Nilo");
  nilo.transform().setLocalPosition(Vec3{kNiloAt, 0});
  nilo.transform().setLocalScale(kNiloScale);
  auto& niloRig = nilo.add<eng::SkeletonAnimation>();
  if (niloRig.setRig("cast/nilo")) niloRig.setAnimation(0, "idle", true);
  c.nilo = nilo;
  ::Hand& hand = components::buildHand();
  hand.moveCurve = eng::AnimationCurve({{0.f, 0.f}, {1.f, 1.f}});  // the hand glides from the bucket to the pot
  c.hand = hand;

  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // Played alone (--scene ColorCreator --autoplay) the game's own bot plays it from its
  // transition to its continue; the story from the first scene puts its bot on through game::Bots.
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace ColorCreator
