#pragma once
// The parental gate: a small panel over the current scene that asks for the product of two
// small numbers, typed on ten digit keys. Only the right answer lets the adult's action go on,
// 0.42 s after the check key (real time, so a paused game does not hold it up). A wrong answer
// brings a new question; the close key and the back key close the panel without the action.
#include <functional>
#include <string>

#include "components/Operation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

class ParentalControl : public eng::Component {
 public:
  /// Seconds of real time between a right answer and the adult's action.
  static constexpr float kSolutionDelay = 0.42f;
  /// Bounds of the factors' draw.
  static constexpr int kLowest = 1, kHighest = 8;

  eng::Ref<eng::Text> firstNumb, secondNumb, awnser;
  Mossbright::Operation op;
  /// What to do once the gate is passed; set by whoever opens the gate.
  static inline std::function<void()> solutionCallback;
  /// A gate is open.
  static inline bool parentalControlOpened = false;

  /// Opens the gate over the current scene; `solution` runs once an adult has answered.
  static void Open(std::function<void()> solution);

  void CallbackNumber(int value);
  void CheckAwnser();
  void CallbackClose();

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void SetOperation();
  void ResetAwnser();
  bool passed_ = false;  // answered right: the panel takes no more keys while the action waits
};
