#include "games/Directions/DirectionsScene.h"

#include "components/Hand.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/BoundsHitTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Directions/ArrowDrag.h"
#include "games/Directions/ArrowsStart.h"
#include "games/Directions/Bot.h"
#include "games/Directions/CheckRoad.h"
#include "games/Directions/Controller.h"
#include "games/Directions/DirectionSections.h"
#include "games/Directions/FinishMap.h"
#include "games/Directions/Layout.h"
#include "games/Directions/MapSolver.h"
#include "games/Directions/TownLook.h"
#include "menus/EndPopUp.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace Directions {
namespace {

eng::SpriteRenderer& sprite(Object& o, const char* art, Vec2 size, int order) {
  auto& sr = o.add<eng::SpriteRenderer>(art);
  sr.size = size;
  sr.sortingOrder = order;
  return sr;
}

eng::Template shopTemplate(Vec2 cell) {
  return {"Shop", [cell](Object& shop) {
            sprite(shop, "directions/shop", {cell.x * 1.1f, cell.y * 1.1f}, kOrderShop);
            auto& trigger = shop.add<eng::CircleCollider2D>();
            trigger.setTrigger(true);
            trigger.setRadius(cell.x * 0.25f);
            shop.add<FinishMap>().publicDist = {0, cell.y * 0.25f, 0};
          }};
}

eng::Template wayTemplate(Vec2 cell) {
  // Dots from the middle of one cell to the middle of the next, lying along x.
  return {"Way", [cell](Object& piece) { sprite(piece, "directions/dots", {cell.x * 0.9f, cell.x * 0.22f}, kOrderWay); }};
}

eng::Template transitionTemplate() {
  // In the transition screen's content box (canvas units): the truck with the letter drives in
  // from a corner and grows while the story is told.
  return {"Truck", [](Object& truck) {
            eng::RectTransform::of(truck).place({0.5f, 0.5f}, {540, 400}, {320, -140});
            truck.add<eng::Image>("directions/transition").raycastTarget = false;
            truck.transform().setLocalScale(0.3f);
          }};
}

Object& buildTruck(Vec2 cell) {
  Object& truck = Object::create("Truck");
  truck.setTag("Player");
  sprite(truck, "directions/truck", {cell.x * 0.95f, cell.x * 0.58f}, kOrderCar);
  auto& body = truck.add<eng::Rigidbody2D>();
  body.setGravityScale(0);
  body.setFreezeRotation(true);
  truck.add<eng::CircleCollider2D>().setRadius(cell.x * 0.22f);
  return truck;
}

/// The board of eight slots under the map; each slot shows its arrow as a child.
void buildSlots(Controller& c) {
  Object& board = Object::create("Slots");
  board.transform().setPosition(kSlotsCentre);
  sprite(board, "directions/panel", {kSlotStep * 8 + 0.4f, 1.25f}, kOrderPanel);
  for (int i = 0; i < c.maxDirections; ++i) {
    Object& slot = Object::create("Slot " + std::to_string(i), &board);
    slot.transform().setLocalPosition({kSlotStep * (static_cast<float>(i) - 3.5f), 0, 0});
    sprite(slot, "directions/slot", {kSlotSize, kSlotSize}, kOrderSlot);
    slot.add<eng::BoundsHitTarget>();
    auto& section = slot.add<DirectionSections>();
    Object& arrow = Object::create("Arrow", &slot);
    sprite(arrow, "directions/arrow", {kSlotSize * 0.9f, kSlotSize * 0.9f}, kOrderSlotArrow).setEnabled(false);
    section.arrow = arrow;
    c.arrowsDirections.push_back(slot);
  }
}

/// The four arrows to take from, as a cross: each where it points.
Object& buildPalette() {
  Object& board = Object::create("Palette");
  board.transform().setPosition(kPaletteCentre);
  sprite(board, "directions/palette", {kPaletteReach * 2 + kPaletteSize + 0.3f, kPaletteReach * 2 + kPaletteSize + 0.3f},
         kOrderPanel);
  const struct {
    ArrowType type;
    const char* name;
    Vec2 at;
  } arrows[] = {{ArrowType::UpArrow, "Up", {0, 1}},
                {ArrowType::RightArrow, "Right", {1, 0}},
                {ArrowType::DownArrow, "Down", {0, -1}},
                {ArrowType::LeftArrow, "Left", {-1, 0}}};
  for (const auto& a : arrows) {
    Object& o = Object::create(a.name, &board);
    o.transform().setLocalPosition(Vec3{a.at * kPaletteReach, 0});
    auto& sr = sprite(o, "directions/arrow", {kPaletteSize, kPaletteSize}, kOrderSlot);
    ArrowDrag::Orient(o, sr, a.type);
    o.add<eng::BoundsHitTarget>();
    o.add<ArrowsStart>().type = a.type;
  }
  return board;
}

const char* paletteName(ArrowType t) {
  switch (t) {
    case ArrowType::UpArrow: return "Up";
    case ArrowType::DownArrow: return "Down";
    case ArrowType::LeftArrow: return "Left";
    default: return "Right";
  }
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadMaps()); }

void buildGame(std::vector<MapEntry> maps) {
  Object& background = buildCameraAndBackground();
  Object& root = Object::create("Directions");
  if (maps.empty()) {
    // A game with nothing to play is not started at all.
    eng::log::error("Directions: the scene is refused: levels/Directions holds no playable map");
    return;
  }
  const Map& first = maps.front().map;
  const Vec2 cell{first.width, first.height};
  Controller& c = root.add<Controller>();
  c.gameName = "Directions";
  c.gameID = 7;
  c.character = Characters::Brax;
  c.transitionSound = {"Directions_Transition"};
  c.instructionSound = {"Directions_Instruction"};
  c.backgroundSound = {"MusicChapter1"};
  c.carMooving = {"TruckEngine"};
  c.carStarting = {"TruckStart"};
  c.carSiren = {"TruckHorn"};
  c.flipClip = {"ArrowPlace"};
  c.notThereNarration = "Directions_NotThere";
  c.bgTransform = background;
  c.mapPos = mapOrigin(first);
  c.levels = std::move(maps);
  c.buildings = buildingPictures();
  c.roadSprite = kRoadSprite;
  c.cellSize = cell;
  c.cellPref = cellTemplate(cell);
  c.shopPref = shopTemplate(cell);
  c.wayPref = wayTemplate(cell);
  c.transTemplate = transitionTemplate();
  c.player = buildTruck(cell);

  buildSlots(c);
  Object& palette = buildPalette();
  Object& dragged = Object::create("DraggingArrow");
  sprite(dragged, "directions/arrow", {kPaletteSize, kPaletteSize}, kOrderDragged).setEnabled(false);
  dragged.add<ArrowDrag>();
  c.draggingObject = dragged;

  Object& go = Object::create("Go");
  go.transform().setPosition(kGoButton);
  sprite(go, "directions/go", {kGoSize, kGoSize}, kOrderSlot);
  go.add<eng::BoundsHitTarget>();
  go.add<CheckRoad>();
  c.checkButt = go;

  // Brax stands left of the map: he talks the child through it, cheers at the shop and shakes
  // his head at a bump.
  Object& brax = Object::create("Brax");
  brax.transform().setPosition(kBraxFeet);
  brax.transform().setLocalScale(0.72f);
  auto& rig = brax.add<eng::SkeletonAnimation>();
  if (rig.setRig("cast/brax")) rig.setAnimation(0, "idle", true);
  c.braxAnim = brax;

  // The hand waits over the first arrow of the teaching map's way and shows the drag to the slots.
  Hand& hand = components::buildHand();
  hand.moveCurve = eng::AnimationCurve{{0.f, 0.f}, {1.f, 1.f}};
  const std::vector<ArrowType> way = shortestRoute(first);
  if (Object* from = palette.find(paletteName(way.empty() ? ArrowType::RightArrow : way.front())))
    hand.object().transform().setPosition(from->transform().position());
  hand.object().setActive(false);  // shown when play begins
  c.hand = hand.object();

  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // With --scene Directions --autoplay the game's own bot plays it from its transition to its
  // continue; the story from the first scene brings its own (game::Autoplay).
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace Directions
