/*
 * Holds an area's state in its sprite's tint: a press hands the area to the shared controller, and
 * a check compares the tint with the palette colour the controller looks up.
 */
#include "games/Areas/Painter.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Areas/Controller.h"

namespace Areas {

void Painter::awake() {
  if (!render) render = get<eng::SpriteRenderer>();
}

bool Painter::PaintedCorrectly() {
  const Controller* c = controller.get();
  const eng::SpriteRenderer* sr = render.get();
  const eng::Color* right = c ? c->colorOf(owner, correctColor) : nullptr;
  // The tint is compared, not isPainted. A missing controller, renderer or palette entry counts as
  // wrong too and ends in the wipe below.
  if (sr && right && sr->color == *right) return true;
  Reset();
  return false;
}

void Painter::Reset() {
  if (eng::SpriteRenderer* sr = render.get()) sr->color = eng::Color::white();
  isPainted = false;
}

eng::Vec2 Painter::SpotWorld() const { return transform().transformPoint(spot); }

void Painter::onPointerDown(const eng::PointerEventData&) {
  if (Controller* c = controller.get()) c->PaintArea(*this);
}

int Painter::hitSortingLayer() const {
  const eng::SpriteRenderer* sr = render.get();
  return sr ? sr->sortingLayer : 0;
}

int Painter::hitSortingOrder() const {
  const eng::SpriteRenderer* sr = render.get();
  return sr ? sr->sortingOrder : 0;
}

}  // namespace Areas
