#include "games/Bonding/BondingScene.h"

#include <string>

#include "components/Hand.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/BoundsHitTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Bonding/BoardLayout.h"
#include "games/Bonding/Bot.h"
#include "games/Bonding/Controller.h"
#include "games/Bonding/LeftConnection.h"
#include "games/Bonding/RightConnection.h"
#include "menus/EndPopUp.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace Bonding {
namespace {

// Drawing order, back to front.
enum Order { kBackground = -10, kBoard = -5, kSocket = 1, kCard = 2, kCableInk = 4, kCable = 5, kPlug = 6, kSparks = 7,
             kShutter = 20, kShutterBox = 21 };
constexpr eng::Color kInk = eng::Color::rgb(0x2E3A46);
constexpr float kCableWidth = 0.13f, kInkWidth = 0.23f;

eng::SpriteRenderer& sprite(Object& o, const std::string& art, Vec2 size, int order) {
  auto& sr = o.add<eng::SpriteRenderer>(art);
  sr.size = size;
  sr.sortingOrder = order;
  return sr;
}

Object& spriteObject(const char* name, const std::string& art, Object* parent, Vec2 at, Vec2 size, int order) {
  Object& o = Object::create(name, parent);
  o.transform().setPosition(at);
  sprite(o, art, size, order);
  return o;
}

eng::LineRenderer& cable(Object& parent, const char* name, float width, eng::Color colour, int order) {
  Object& o = Object::create(name, &parent);
  auto& line = o.add<eng::LineRenderer>();
  line.width = width;
  line.color = colour;
  line.sortingOrder = order;
  return line;
}

/// A left card with its socket on its right, and its cable: colour, ink and plug.
Object& leftCard(int row, const std::string& picture) {
  const Vec2 at{kLeftColumnX, rowY(row)};
  Object& card = spriteObject(("Left" + std::to_string(row)).c_str(), picture, nullptr, at, {kCardSize, kCardSize}, kCard);
  card.add<eng::BoundsHitTarget>();
  auto& lc = card.add<LeftConnection>();
  lc.index = row;
  lc.offset = {kSocketOffset, 0, 0};
  spriteObject("Socket", "bonding/socket", &card, at + Vec2{kSocketOffset, 0}, {0.36f, 0.36f}, kSocket);
  lc.ink = cable(card, "CableInk", kInkWidth, kInk, kCableInk);
  lc.line = cable(card, "Cable", kCableWidth, eng::Color::white(), kCable);
  Object& plug = Object::create("Plug", &card);
  sprite(plug, "bonding/plug", {0.42f, 0.375f}, kPlug).pivot = {0.93f, 0.5f};  // the pins' tips are the cable's end
  lc.plug = plug;
  return card;
}

/// A right card with its socket on its left.
Object& rightCard(int row, const std::string& picture) {
  const Vec2 at{kRightColumnX, rowY(row)};
  Object& card = spriteObject(("Right" + std::to_string(row)).c_str(), picture, nullptr, at, {kCardSize, kCardSize}, kCard);
  card.add<eng::BoundsHitTarget>();
  card.add<RightConnection>();
  spriteObject("Socket", "bonding/socket", &card, at - Vec2{kSocketOffset, 0}, {0.36f, 0.36f}, kSocket);
  return card;
}

eng::ParticleEmitter& sparks() {
  Object& o = Object::create("Sparks");
  auto& e = o.add<eng::ParticleEmitter>();
  e.sprite = "bonding/spark";
  e.space = eng::SimulationSpace::World;  // they stay behind where the finger was
  e.startSpeed = {0.8f, 3.2f};
  e.startLifetime = {0.25f, 0.55f};
  e.startSize = {0.22f, 0.5f};
  e.gravity = {0, -5};
  e.rateOverTime = 50;
  e.looping = true;
  e.playOnAwake = false;
  e.sortingOrder = kSparks;
  return e;
}

/// The shutter: its slats hang above the board, behind the housing, until they roll down.
Object& shutter() {
  Object& s = Object::create("Shutter");
  s.transform().setPosition(Vec3{kBoardCentre.x, 0, 0});
  Object& slats = Object::create("Slats", &s);
  slats.transform().setLocalPosition({0, kBoardTop + kBoardSize.y / 2, 0});
  sprite(slats, "bonding/shutter", kBoardSize, kShutter);
  spriteObject("ShutterBox", "bonding/shutter_box", nullptr, {kBoardCentre.x, kBoardTop + 0.28f}, {kBoardSize.x + 0.4f, 0.96f},
               kShutterBox);
  return s;
}

eng::Template transitionPicture() {
  // In the transition screen's content box (canvas units): it starts small in a corner and
  // grows towards the middle while Nilo's story is told.
  return {"BondingTransition", [](Object& picture) {
            eng::RectTransform::of(picture).place({0.5f, 0.5f}, {480, 480}, {300, -110});
            picture.add<eng::Image>("bonding/transition").raycastTarget = false;
            picture.transform().setLocalScale(0.3f);
          }};
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadGroups(kRows)); }

void buildGame(const PairGroups& content) {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(Vec3{0, 0, -10});
  camObj.add<eng::Camera>().background = eng::Color::rgb(0xE8F1F8);
  spriteObject("Background", "bonding/background", nullptr, {0, 0}, {13.34f, 7.5f}, kBackground).transform().setPosition(Vec3{0, 0, 5});
  spriteObject("Board", "bonding/board", nullptr, kBoardCentre, kBoardSize, kBoard);

  Object& root = Object::create("Bonding");
  Controller& c = root.add<Controller>();
  c.gameName = "Bonding";
  c.gameID = 3;
  c.character = Characters::Nilo;
  c.transitionSound = {"Bonding_Transition"};
  c.instructionSound = {"Bonding_Instruction"};
  c.playInstructionOnEnter = false;  // the game says it, with what goes with what on the first board
  c.backgroundSound = {"MusicChapter0"};
  c.sparkSound = {"SparkCrackle"};
  c.metalicBlind = {"ShutterRoll"};
  c.transTemplate = transitionPicture();
  for (const PairGroup& g : content.groups) {
    c.arraySeparator.push_back(static_cast<int>(g.pairs.size()));
    c.groupNarrations.push_back(g.narration);
    for (const PicturePair& p : g.pairs) {
      c.allLeftSprites.push_back(p.left);
      c.allRightSprites.push_back(p.right);
      c.pairNarrations.push_back(p.narration);
    }
  }
  if (c.arraySeparator.empty()) {
    eng::log::error("Bonding: the scene is refused: levels/Bonding/groups.txt needs a group with a pair");
    c.destroy();
    return;
  }

  // The cards show the first pairs until the first board is dealt.
  for (int row = 0; row < kRows; ++row) {
    const std::size_t k = static_cast<std::size_t>(row) % c.allLeftSprites.size();
    c.LeftButtons.push_back(*leftCard(row, c.allLeftSprites[k]).get<eng::SpriteRenderer>());
    c.rightButtons.push_back(*rightCard(row, c.allRightSprites[k]).get<eng::SpriteRenderer>());
  }
  c.sparkPart = sparks();
  c.iterationMask = shutter();
  c.finalMaskPosY = kBoardSize.y;

  // Nilo stands beside his board, breathing, and cheers each board he gets back.
  Object& nilo = Object::create("Nilo");
  nilo.transform().setLocalPosition(Vec3{kNiloAt, 0});
  nilo.transform().setLocalScale(kNiloScale);
  auto& rig = nilo.add<eng::SkeletonAnimation>();
  if (rig.setRig("cast/nilo")) rig.setAnimation(0, "idle", true);
  c.niloAnim = nilo;
  c.hand = components::buildHand().object();

  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // Played alone (--scene Bonding --autoplay) the game's own bot plays it from its transition
  // to its continue; the story from the first scene puts its bot on through game::Bots.
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace Bonding
