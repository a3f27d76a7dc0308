/*
 * Tracks whether one place on the frame can take the dragged part and whether that part is over
 * it. The trigger callbacks keep pieceIn, Place closes the place to further drops, and update
 * animates the outline while Fits holds.
 */
#include "games/Build/Puzzle.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Build/Controller.h"
#include "games/Build/DraggingPiece.h"
#include "games/Build/TopElements.h"

namespace Build {

void Puzzle::Place() {
  placed = true;
  pieceIn = false;
  if (auto* sr = get<eng::SpriteRenderer>()) sr->setEnabled(true);
  if (auto* box = get<eng::BoxCollider2D>()) box->setEnabled(false);
  if (eng::SpriteRenderer* o = outline.get()) o->object().setActive(false);
}

bool Puzzle::Fits() const {
  if (placed) return false;
  const DraggingPiece* d = TopElements::draggingPiece.get();
  if (!d || !d->dragging) return false;
  const Controller* c = controller.get();
  // A wheel place also takes a part with another index when the controller's isWheel is set: place
  // 3 accepts wheel 2.
  return d->id == index || (isWheel && c && c->isWheel);
}

void Puzzle::onTriggerEnter(eng::Collider2D& other) {
  if (!placed && other.object().get<DraggingPiece>()) pieceIn = true;
}

void Puzzle::onTriggerExit(eng::Collider2D& other) {
  if (other.object().get<DraggingPiece>()) pieceIn = false;
}

void Puzzle::update() {
  eng::SpriteRenderer* o = outline.get();
  if (!o) return;
  // The outline of a place the dragged part fits breathes, a little bigger and back.
  if (Fits()) {
    breath_ += eng::time().deltaTime();
    // The cosine starts at 1, so the outline grows from scale 1 up to 1.07 and returns about once
    // a second.
    o->transform().setLocalScale(1.f + 0.07f * (0.5f - 0.5f * std::cos(breath_ * 6.f)));
  } else if (breath_ != 0) {
    breath_ = 0;
    o->transform().setLocalScale(1.f);
  }
}

}  // namespace Build
