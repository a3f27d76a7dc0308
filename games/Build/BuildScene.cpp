#include "games/Build/BuildScene.h"

#include <algorithm>
#include <string>

#include "components/Hand.h"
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
#include "games/Build/Bot.h"
#include "games/Build/Controller.h"
#include "games/Build/DraggingPiece.h"
#include "games/Build/Layout.h"
#include "games/Build/VehicleTemplates.h"
#include "menus/EndPopUp.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace Build {
namespace {

Object& sprite(const std::string& name, const std::string& art, Object* parent, Vec3 at, Vec2 size, int order) {
  Object& o = Object::create(name, parent);
  o.transform().setPosition(at);
  auto& sr = o.add<eng::SpriteRenderer>(art);
  sr.size = size;
  sr.sortingOrder = order;
  return o;
}

/// The car icon in its plate, right of the side menu's back button; the collected parts fly
/// into it. Its first child shows the vehicle.
Object& buildIcon() {
  Object& ui = Object::create("Play");
  ui.add<eng::Canvas>().sortingOrder = 5;
  eng::RectTransform::of(ui);
  Object& icon = Object::create("CarIcon", &ui);
  eng::RectTransform::of(icon).place({0, 1}, {kIconSize, kIconSize}, kIconCanvas);
  icon.add<eng::Image>("build/icon_plate").raycastTarget = false;  // the plate, under its picture
  Object& picture = Object::create("Picture", &icon);
  eng::RectTransform::of(picture).stretch(kIconSize * 0.14f);
  picture.add<eng::Image>().raycastTarget = false;
  return icon;
}

/// The one part that follows the finger: its picture, a small trigger circle on a kinematic body.
Object& buildDraggingPiece() {
  Object& o = Object::create("DraggingPiece");
  auto& sr = o.add<eng::SpriteRenderer>();
  sr.sortingOrder = kOrderDragged;
  o.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
  auto& circle = o.add<eng::CircleCollider2D>();
  circle.setTrigger(true);
  circle.setRadius(kDragRadius);
  o.add<DraggingPiece>().sprite = sr;
  return o;
}

eng::Template transitionPicture() {
  // In the transition screen's content box (canvas units): Keld's workshop with the plane nearly
  // built; it starts small in a corner and grows towards the middle while Keld tells the story.
  return {"BuildTransition", [](Object& picture) {
            eng::RectTransform::of(picture).place({0.5f, 0.5f}, {480, 380}, {300, -110});
            picture.add<eng::Image>("build/transition").raycastTarget = false;
            picture.transform().setLocalScale(0.3f);
          }};
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadVehicles()); }

void buildGame(std::vector<VehicleData> vehicles) {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(Vec3{0, 0, -10});
  camObj.add<eng::Camera>().background = eng::Color::rgb(0xFFF6EC);
  sprite("Workshop", "build/background", nullptr, {0, 0, 5}, {13.34f, 7.5f}, kOrderRoom);

  if (vehicles.empty()) {
    eng::log::error("Build: the scene is refused: levels/Build/vehicles.txt holds no vehicle to build");
    return;
  }
  // The layouts are kept in blocks of one size: as many per vehicle as the vehicle with the
  // fewest has; a vehicle the layouts file gives none lies in a row on the floor.
  std::size_t perVehicle = SIZE_MAX;
  for (VehicleData& v : vehicles) {
    if (v.layouts.empty()) {
      eng::log::warn("Build: levels/Build/layouts.txt gives the {} no layout; its parts lie in a row on the floor", v.name);
      v.layouts.push_back(rowLayout(v));
    }
    perVehicle = std::min(perVehicle, v.layouts.size());
  }

  Object& root = Object::create("Build");
  Controller& c = root.add<Controller>();
  c.gameName = "Build";
  c.gameID = 13;
  c.character = Characters::Keld;
  c.iterations = 2;  // three vehicles a game
  c.transitionSound = {"Build_Transition"};
  c.instructionSound = {"Build_Instruction"};
  c.playInstructionOnEnter = false;  // said by the game, with the first vehicle's name
  c.backgroundSound = {"MusicChapter2"};
  c.buildNarration = {"Build_Place"};
  c.buildingSounds = {{"BuildTap"}, {"BuildClick"}, {"BuildRatchet"}};
  c.transTemplate = transitionPicture();
  // The lift swells and settles, the flight speeds up into the icon, the icon gulps it.
  c.pieceVerticalCurve = eng::AnimationCurve{{0.f, 0.f}, {0.6f, 1.1f}, {1.f, 1.f}};
  c.pieceHorizontalCurve = eng::AnimationCurve{{0.f, 0.f}, {0.7f, 0.55f}, {1.f, 1.f}};
  c.targetCurve = eng::AnimationCurve{{0.f, 1.f}, {0.35f, 1.25f}, {1.f, 1.f}};
  for (const VehicleData& v : vehicles) {
    if (v.layouts.size() > perVehicle)
      eng::log::warn("Build: the {} has {} layouts, the others {}; it plays its first {}", v.name, v.layouts.size(), perVehicle, perVehicle);
    c.panelSprites.push_back(barTemplate(v));
    c.cars.push_back(frameTemplate(v));
    c.icons.push_back(v.icon);
    c.vehicleNarrations.push_back(v.narration);
    for (std::size_t k = 0; k < perVehicle; ++k) c.piecesTemplates.push_back(layoutTemplate(v, v.layouts[k]));
  }

  Object& shelf = Object::create("PartsBar");
  sprite("Shelf", "build/parts_bar", &shelf, {kBarX, 0, 0}, kBarSize, kOrderBar);
  c.panelParent = shelf;
  c.carIcon = buildIcon();
  c.draggingPiece = buildDraggingPiece();

  // Keld stands at the bottom left, breathing, and talks, cheers and shakes his head.
  Object& keld = Object::create("Keld");
  keld.transform().setLocalPosition(Vec3{kKeldFeet, 0});
  keld.transform().setLocalScale(kKeldScale);
  auto& rig = keld.add<eng::SkeletonAnimation>();
  rig.sortingOrder = kOrderKeld;
  if (rig.setRig("cast/keld")) rig.setAnimation(0, "idle", true);
  c.keldAnim = rig;

  Hand& hand = components::buildHand();
  hand.moveCurve = eng::AnimationCurve{{0.f, 0.f}, {1.f, 1.f}};  // glides from the bar to the place
  hand.object().setActive(false);                                // shown with the first vehicle
  c.hand = hand;
  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // With --scene Build --autoplay the game's own bot plays it from its transition to its
  // continue; the story from the first scene puts its bot on through game::Bots.
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace Build
