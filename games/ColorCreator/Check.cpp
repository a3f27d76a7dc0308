/*
 * Serves both buttons with one component, told apart by the tag, and passes an accepted press to
 * the shared controller as CheckMix or ResetPot.
 */
#include "games/ColorCreator/Check.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "games/ColorCreator/Controller.h"

namespace ColorCreator {

bool Check::isCheck() const { return object().compareTag("End"); }

void Check::Tint(eng::Color c) {
  if (auto* sr = get<eng::SpriteRenderer>()) sr->color = c;
}

// Runs each frame, so a tint set by the pointer handlers lasts only until the next update; held_
// carries the press.
void Check::update() {
  const Controller* c = controller.get();
  if (!isCheck())
    Tint(held_ ? pressed : eng::Color::white());
  else
    Tint(!held_ && c && c->canReset ? eng::Color::white() : pressed);
}

void Check::onPointerDown(const eng::PointerEventData&) {
  Controller* c = controller.get();
  if (!c) return;
  if (isCheck()) {
    if (!c->mixed) return;
    held_ = true;
    Tint(pressed);
    c->CheckMix();
  } else if (c->canReset) {
    held_ = true;
    Tint(pressed);
    c->ResetPot();
  }
}

void Check::onPointerUp(const eng::PointerEventData&) {
  held_ = false;
  Tint(eng::Color::white());
}

}  // namespace ColorCreator
