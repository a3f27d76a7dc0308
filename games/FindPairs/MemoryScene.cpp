#include "games/FindPairs/MemoryScene.h"

#include <memory>
#include <string>

#include "components/Hand.h"
#include "engine/anim/Animator.h"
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
#include "games/FindPairs/Bot.h"
#include "games/FindPairs/Card.h"
#include "games/FindPairs/Controller.h"
#include "games/FindPairs/MemoryFile.h"
#include "games/FindPairs/RainFall.h"
#include "menus/EndPopUp.h"
#include "presentation/Scenery.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace FindPairs {
namespace {

// Drawing orders, back to front: the sky and its storm clouds behind the window's opening, the
// room, the glow of a pair found, the cards, Brax.
enum Order { kSky = -14, kStormClouds = -12, kRoom = -10, kGlow = 4, kCard = 5, kBrax = 20 };
/// The window's opening in the room picture, in world units (see assets/art/findpairs/generate.py).
constexpr Vec2 kWindowCentre{0.8f, 2.83f};
/// Brax stands at the bottom left of the table, clear of the largest level.
constexpr Vec3 kBraxAt{-5.25f, -3.45f, 0};
constexpr float kBraxScale = 0.8f;
/// Where the stars of a finished level burst from: the middle of the table top.
constexpr Vec3 kPanelAt{0.4f, -0.95f, 0};
/// A lightning bolt in the window, canvas units: it fits the opening's height.
constexpr Vec2 kBoltSize{62, 108};
/// The transition screen's canvas is drawn at 1000; its rain just over it.
constexpr int kRainCanvasOrder = 1001;

Object& sprite(const std::string& name, const std::string& art, Vec2 at, int order, Object* parent = nullptr) {
  Object& o = Object::create(name, parent);
  o.transform().setLocalPosition(Vec3{at, 0});
  o.add<eng::SpriteRenderer>(art).sortingOrder = order;
  return o;
}

/// The glow behind a pair found: hidden, it bursts out and shrinks away on the trigger "action".
eng::Template glowTemplate() {
  return {"Glow", [](Object& glow) {
            auto& sr = glow.add<eng::SpriteRenderer>("findpairs/glow");
            sr.sortingOrder = kGlow;
            sr.size = {2.4f, 2.4f};
            glow.transform().setLocalScale(0.f);
            // Sprites take no animated colour, so the glow bursts out from nothing and shrinks away.
            auto hidden = std::make_shared<eng::AnimationClip>("Hidden");
            const eng::AnimationCurve none({{0.f, 0.f}});
            hidden->setCurve("", eng::AnimatedProperty::ScaleX, none);
            hidden->setCurve("", eng::AnimatedProperty::ScaleY, none);
            auto burst = std::make_shared<eng::AnimationClip>("Action");
            const eng::AnimationCurve grow({{0.f, 0.2f}, {0.2f, 1.1f}, {0.6f, 1.2f}, {0.9f, 0.f}});
            burst->setCurve("", eng::AnimatedProperty::ScaleX, grow);
            burst->setCurve("", eng::AnimatedProperty::ScaleY, grow);
            burst->setCurve("", eng::AnimatedProperty::Rotation, eng::AnimationCurve({{0.f, 0.f}, {0.9f, 45.f}}));
            auto& anim = glow.add<eng::Animator>();
            anim.addState("Hidden", hidden);
            anim.addState("Action", burst);
            anim.addTransition("", "Action", "action");
            anim.addTransition("Action", "Hidden", "");
          }};
}

/// A card on a place of the table: its back and face under the part that narrows as it turns,
/// and a box the size of the card for the finger.
Object& card(int index, Vec2 at, const Tuning& tuning, Object& table) {
  Object& o = Object::create("Card" + std::to_string(index + 1), &table);
  o.transform().setLocalPosition(Vec3{at, 0});
  Object& turn = Object::create("Turn", &o);
  Object& front = sprite("Front", "findpairs/card_umbrella", {0, 0}, kCard, &turn);
  Object& back = sprite("Back", "findpairs/back", {0, 0}, kCard, &turn);
  front.setActive(false);
  o.add<eng::BoxCollider2D>().setSize(kCardSize);
  Card& c = o.add<Card>();
  c.front = front;
  c.back = back;
  c.turn = turn;
  c.effectTemplate = glowTemplate();
  c.flipRevealTime = tuning.flipRevealTime;
  c.flipCoverTime = tuning.flipCoverTime;
  return o;
}

/// The picture of the transition screen, in its content box: Brax's cards under the rain cloud.
eng::Template transitionPicture() {
  return {"MemoryTransition", [](Object& picture) {
            eng::RectTransform::of(picture).place({0.5f, 0.5f}, {600, 400}, {0, 0});
            picture.add<eng::Image>("findpairs/transition").raycastTarget = false;
          }};
}

/// The rain over the transition screen, falling from its clouds; hidden until the screen shows.
Object& transitionRain() {
  Object& canvas = Object::create("RainCanvas");
  canvas.add<eng::Canvas>().sortingOrder = kRainCanvasOrder;
  eng::RectTransform::of(canvas);
  Object& rain = Object::create("Rain", &canvas);
  auto& rt = eng::RectTransform::of(rain);
  rt.place({0.5f, 0.5f}, {1334, 640});
  rt.pivot = {0.5f, 1};  // its height is its top edge's, from the middle of the screen
  rain.add<RainFall>();
  rain.setActive(false);
  return rain;
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadContent()); }

void buildGame(const Content& content) {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(Vec3{0, 0, -10});
  camObj.add<eng::Camera>().background = eng::Color::rgb(0x4E6A86);

  // The storm outside: its sky and rain in the window's opening, dark clouds drifting past and
  // flashes of lightning with thunder while the child plays.
  sprite("Sky", "findpairs/sky", kWindowCentre, kSky);
  Object& storm = presentation::buildStorm("", "Thunder", kStormClouds, 0);
  // The bolts strike inside the window's opening (canvas units from the top middle), small.
  const Vec2 bolts[] = {{-150, -92}, {310, -90}};
  for (int i = 0; i < 2; ++i)
    if (Object* b = storm.find("StormCanvas/Lightning" + std::to_string(i)))
      eng::RectTransform::of(*b).place({0.5f, 1}, kBoltSize, bolts[i]);
  storm.setActive(false);
  sprite("Room", "findpairs/room", {0, 0}, kRoom);

  Object& root = Object::create("Memory");
  Controller& c = root.add<Controller>();
  c.gameName = "Memory";
  c.gameID = 15;
  c.character = Characters::Brax;
  c.transitionSound = {"Memory_Transition"};
  c.instructionSound = {"Memory_Instruction"};
  c.backgroundSound = {"MusicChapter3"};
  c.cardFlipSound = {"CardFlip"};
  c.sirenBrax = {"Siren"};
  c.moreCardsNarration = "Memory_MoreCards";
  c.transitionPref = transitionPicture();
  c.storm = storm;
  if (content.levels.empty() || content.pictures.empty()) {
    eng::log::error("Memory: the scene is refused: levels/FindPairs needs a level that can be dealt and a card picture");
    c.destroy();
    return;
  }
  c.levels = content.levels;
  c.configValues = content.zooms;
  for (const NamedPicture& p : content.pictures) c.images.push_back(p.picture);
  const Tuning& t = content.tuning;
  c.pointsPair = t.pointsPair;
  c.pointsLevel = t.pointsLevel;
  c.waitTimeOnError = t.waitTimeOnError;
  c.zoomOutTime = t.zoomOutTime;
  c.aspectRatioRange = t.aspectRatioRange;
  c.rainPosRange = t.rainPosRange;

  // The table stands as the first level wants it from the start, so that level is not zoomed to.
  const ConfigValues first = zoomFor(content.zooms, 0);
  root.transform().setLocalScale(first.size);
  root.transform().setPosition(first.position);
  for (std::size_t i = 0; i < content.places.size(); ++i) {
    Object& o = card(static_cast<int>(i), content.places[i], t, root);
    o.setActive(false);  // dealt when play begins
    c.cards.push_back(o);
  }

  Object& panel = Object::create("Panel");
  panel.transform().setPosition(kPanelAt);
  c.panelTrans = panel;

  // Brax at the table's corner, breathing; he cheers a finished table and shakes his head at a
  // wrong pair.
  Object& brax = Object::create("Brax");
  brax.transform().setLocalPosition(kBraxAt);
  brax.transform().setLocalScale(kBraxScale);
  auto& braxRig = brax.add<eng::SkeletonAnimation>();
  braxRig.sortingOrder = kBrax;
  if (braxRig.setRig("cast/brax")) braxRig.setAnimation(0, "idle", true);
  c.braxAnim = braxRig;

  ::Hand& hand = components::buildHand();
  hand.object().setActive(false);
  c.hand = hand;
  c.transitionRain = transitionRain();

  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // Played alone (--scene Memory --autoplay) the game's own bot plays it from its transition to
  // its continue; the story from the first scene puts its bot on through game::Bots.
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace FindPairs
