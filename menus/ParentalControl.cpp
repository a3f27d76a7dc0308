#include "menus/ParentalControl.h"

#include <algorithm>
#include <utility>

#include "components/Operations.h"
#include "components/Routines.h"
#include "core/ManagerScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"

void ParentalControl::Open(std::function<void()> solution) {
  if (parentalControlOpened) return;  // one gate at a time; the one showing keeps its action
  solutionCallback = std::move(solution);
  ManagerScenes::LoadSceneAdditiveMerge("ParentalControl");
}

void ParentalControl::awake() { parentalControlOpened = true; }

void ParentalControl::start() { SetOperation(); }

void ParentalControl::onDestroy() {
  // However the panel goes (closed, or with the scene under it), no gate is open any more.
  parentalControlOpened = false;
}

void ParentalControl::update() {
  if (eng::input().keyDown(eng::Key::Escape)) CallbackClose();
}

void ParentalControl::SetOperation() {
  // The two bounds are drawn apart; the factors are drawn between them, smaller bound first.
  const int a = eng::random().range(kLowest, kHighest + 1);
  const int b = eng::random().range(kLowest, kHighest + 1);
  op = Mossbright::Operations::Multiplication(std::min(a, b), std::max(a, b));
  if (eng::Text* t = firstNumb.get()) t->text = std::to_string(op.x);
  if (eng::Text* t = secondNumb.get()) t->text = std::to_string(op.y);
}

void ParentalControl::ResetAwnser() {
  if (eng::Text* t = awnser.get()) t->text.clear();
}

void ParentalControl::CallbackNumber(int value) {
  if (passed_ || value < 0 || value > 9) return;
  if (eng::Text* t = awnser.get()) t->text += static_cast<char>('0' + value);
}

void ParentalControl::CheckAwnser() {
  if (passed_) return;
  const eng::Text* t = awnser.get();
  if (t && t->text == std::to_string(op.z)) {
    passed_ = true;
    startRoutine(Mossbright::Routines::Do(kSolutionDelay, [this] {
      // Taken out first: the action may open another gate, which sets its own.
      std::function<void()> solution = std::exchange(solutionCallback, nullptr);
      if (solution) solution();
      CallbackClose();
    }));
    return;
  }
  SetOperation();
  ResetAwnser();
}

void ParentalControl::CallbackClose() {
  parentalControlOpened = false;
  if (!passed_) solutionCallback = nullptr;  // closing never lets the action through later
  object().destroy();
}
