/*
 * Runs one cell's symbol change and passes its pointer events to the controller that the cells
 * share. setImage disables the cell and starts a routine: a later deal fades out, swaps the sprite
 * and fades in, while the first sets the sprite at once and only fades in. The handle in fade_
 * lets a new deal stop the old routine, and disabled gates the three pointer handlers.
 */
#include "games/Crossword/Grid.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "games/Crossword/Controller.h"
#include "presentation/ManagerPalette.h"

namespace Crossword {

void Grid::init(int row, int column) {
  if (!simbol)
    if (eng::Object* s = object().child(1)) simbol = s->get<eng::SpriteRenderer>();
  first = true;
  i = row;
  j = column;
}

void Grid::setImage(int symbolId, const std::string& image) {
  id = symbolId;
  disabled = true;
  // A deal that comes while the last one still fades takes over: the older fade must not land
  // its picture after this one.
  stopRoutine(fade_);
  fade_ = {};
  eng::SpriteRenderer* s = simbol.get();
  if (image.empty()) {
    Tint(ManagerPalette::TransparentWhite);
    return;  // nothing to show: the cell stays disabled
  }
  if (first) {
    if (s) s->sprite = image;
    first = false;
    disabled = false;
    fade_ = startRoutine(FadeIn(true, FadeTime()));
    return;
  }
  fade_ = startRoutine(FadeOut(image));
}

// For a TransDuration of 1 this gives 0.45 to 0.5 seconds.
float Grid::FadeTime() { return Controller::TransDuration * eng::random().range(0.9f, 1.f) * 0.5f; }

void Grid::Tint(eng::Color c) {
  if (eng::SpriteRenderer* s = simbol.get()) s->color = c;
}

// The image is passed by value because the routine still needs it after the waits, when a
// reference could dangle.
eng::Routine Grid::FadeOut(std::string image) {
  co_await eng::waitRealSeconds(Controller::TransStartWaitYield);
  const float t = FadeTime();
  // A zero t skips the loop, so timer / t never divides by zero.
  for (float timer = 0; timer < t; timer += eng::time().unscaledDeltaTime()) {
    Tint(eng::Color::lerp(GridColor, ManagerPalette::TransparentWhite, Controller::TransCurve.evaluate(timer / t)));
    co_await eng::nextFrame();
  }
  if (eng::SpriteRenderer* s = simbol.get()) s->sprite = image;
  // The new sprite is in place, so the cell takes the pointer again, before the fade in has ended.
  disabled = false;
  co_await FadeIn(false, t);
}

eng::Routine Grid::FadeIn(bool wait, float time) {
  Tint(ManagerPalette::TransparentWhite);
  if (wait) {
    co_await eng::waitRealSeconds(Controller::TransStartWaitYield);
    // The first deal has no fade out; waiting its length here keeps the cell in step with one that
    // swaps.
    co_await eng::waitRealSeconds(time);
  }
  for (float timer = 0; timer < time; timer += eng::time().unscaledDeltaTime()) {
    Tint(eng::Color::lerp(GridColor, ManagerPalette::TransparentWhite, 1 - Controller::TransCurve.evaluate(timer / time)));
    co_await eng::nextFrame();
  }
  Tint(eng::Color::white());
}

void Grid::Mark() {
  if (marked) return;
  marked = true;
  if (eng::SpriteRenderer* h = highlight.get()) h->object().setActive(true);
}

void Grid::Clear() {
  if (!marked) return;
  marked = false;
  if (eng::SpriteRenderer* h = highlight.get()) h->object().setActive(false);
}

void Grid::onPointerDown(const eng::PointerEventData& e) {
  if (!disabled && controller) controller->firstGrid(*this, e);
}

void Grid::onPointerEnter(const eng::PointerEventData& e) {
  if (!disabled && controller) controller->midGrid(*this, e);
}

void Grid::onPointerUp(const eng::PointerEventData& e) {
  if (!disabled && controller) controller->lastGrid(e);
}

}  // namespace Crossword
