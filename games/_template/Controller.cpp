/*
 * Shows the target when play starts, puts it at a random point within the area, and turns each
 * accepted tap into a stage through Next.
 */
#include "games/_template/Controller.h"

#include "core/Main.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "games/_template/Target.h"

namespace GameTemplate {

void Controller::awake() { Target::controller = *this; }

void Controller::Start2() {
  if (eng::Object* t = target.get()) t->setActive(true);
  PlaceTarget();
}

void Controller::Found() {
  // Taps during the transition or after the end count for nothing.
  if (gameFinished || transitionMode) return;
  if (Main* m = Main::Instance()) m->OnAnswerGoodCoinLevel(this);
  Next();
  // Read again because Next may just have ended the game.
  if (gameFinished)
    if (eng::Object* t = target.get()) t->setActive(false);
}

void Controller::Next2() { PlaceTarget(); }

void Controller::PlaceTarget() {
  eng::Object* t = target.get();
  if (!t) return;
  eng::Random& r = eng::random();
  t->transform().setPosition(eng::Vec2{r.range(-area.x, area.x), r.range(-area.y, area.y)});
}

}  // namespace GameTemplate
