/*
 * Keeps a cell's renderer, rotation and collider in step with its WallCell state. A side flag
 * change goes through UpdateCell, which picks the shape, shows it and then rebuilds the outline
 * from it. In editing mode a press flips the cell between wall and floor and reports it to the
 * controller.
 */
#include "games/Labyrinth/Wall.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Labyrinth/Controller.h"
#include "games/Labyrinth/WallGeometry.h"

namespace Labyrinth {

void Wall::awake() {
  if (auto* r = get<eng::SpriteRenderer>()) sr = *r;
}

const std::string& Wall::spriteFor(WallSprite s) const {
  switch (s) {
    case WallSprite::wall: return wall;
    case WallSprite::endWall: return endWall;
    case WallSprite::corner: return corner;
    case WallSprite::threeWalls: return threeWalls;
    case WallSprite::fullWall: return fullWall;
    case WallSprite::island: return island;
  }
  return wall;
}

void Wall::CheckSprite() {
  WallCell::CheckSprite();
  if (eng::SpriteRenderer* r = sr.get()) r->sprite = spriteFor(sprite);
  transform().setLocalRotation(static_cast<float>(rotation));
}

void Wall::RebuildCollider() {
  auto* collider = get<eng::PolygonCollider2D>();
  if (!collider) collider = &object().add<eng::PolygonCollider2D>();
  collider->setTrigger(false);
  collider->setFriction(0);
  // The transform carries the rotation, so the outline is the unturned shape's.
  collider->setPaths(wallPieces(sprite, 0));
}

void Wall::UpdateCell(WallChenage type) {
  if (!WallCell::UpdateCell(type)) return;  // a floor cell only notes the flag
  // The shape must be settled first, since RebuildCollider reads `sprite`.
  CheckSprite();
  RebuildCollider();
}

void Wall::onPointerDown(const eng::PointerEventData& e) {
  if (!isEditing || e.finger != 0 || !eng::input().pointerHeld(0)) return;
  isWalkable = !isWalkable;
  // The collider is kept as a trigger, which no longer blocks the ball; RebuildCollider makes it
  // solid again.
  if (isWalkable)
    if (auto* collider = get<eng::PolygonCollider2D>()) collider->setTrigger(true);
  if (eng::SpriteRenderer* r = sr.get()) r->setEnabled(!isWalkable);
  // Called last, so the controller finds the cell already switched.
  if (Controller* c = controller.get()) c->SwapCell(x, y);
}

}  // namespace Labyrinth
