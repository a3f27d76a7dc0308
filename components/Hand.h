#pragma once
// Hand: the pointing hand that shows a child what to do. It taps a spot, drags from one point
// to another or traces a path, and repeats until the game stops it. A demonstration is a
// chain of timed steps; the step waiting now is in `routine`, so a new demonstration or
// StopHand cuts the chain. Waits between steps run on real time, tracing on game time.
#include <functional>
#include <vector>

#include "components/Pair.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class Button;
class Image;
}  // namespace eng

class Hand : public eng::Component {
 public:
  std::function<void()> callbackAction;
  eng::Ref<eng::Animator> animator;
  /// Travel progress (0 to 1) to the factor between start and target.
  eng::AnimationCurve moveCurve{{0.f, 1.f}, {1.f, 1.f}};
  eng::Ref<eng::Button> button;
  eng::Ref<eng::Image> image;
  eng::RoutineHandle routine;

  // gestures
  void Click();
  void Hold();
  void Release();
  void Pos(eng::Vec3 pos);

  // demonstrations
  /// Taps at `pos` one second after the call, then every two seconds.
  void Click(eng::Vec3 pos);
  /// Taps where the hand stands, every two seconds.
  void ClickStatic();
  /// Taps at `start`, moves to `end` in two seconds, taps there, and again.
  void ClickTravelClick(eng::Vec3 start, eng::Vec3 end);
  /// Presses at `start`, drags to `end` in `time` seconds, lets go, and again.
  void HoldAndTravel(eng::Vec3 start, eng::Vec3 end, float time);
  /// Presses and traces the path at `speed` units a second, again after `delay` seconds.
  void HoldAndTrace(std::vector<Pair> path, float speed, float delay);
  /// Moves to `pos` in `time` seconds, then runs `endCallback`; the running demonstration goes on.
  void TravelTo(eng::Vec3 pos, float time, std::function<void()> endCallback = {});
  /// Cuts the chain at the waiting step; the hand stays where it is.
  void StopHand();

  // button role
  void ButtonEnable(bool active);
  void ButtonCallback();

 protected:
  void awake() override;

 private:
  void Play(const char* state);
  /// After `seconds` of real time runs `then`; the wait becomes the step in `routine`.
  void After(float seconds, std::function<void()> then);
  void Travel(eng::Vec3 target, float time, std::function<void()> then);
  void ClickLoop(eng::Vec3 pos);
  void ClickStaticLoop();
  void ClickTravelClickLoop(eng::Vec3 start, eng::Vec3 end);
  void HoldAndTravelLoop(eng::Vec3 start, eng::Vec3 end, float time);
  eng::Routine TravelRoutine(eng::Vec3 target, float time, std::function<void()> then);
  eng::Routine TraceRoutine(std::vector<Pair> path, float speed, float delay);
};

namespace components {

/// Builds a tutorial hand (picture, the three gestures) under `parent`, hidden by nothing.
Hand& buildHand(eng::Object* parent = nullptr);
/// The same drawn by a canvas, over its buttons: a child of the canvas's root object, placed
/// (Click, Pos, the travels) in canvas units from the canvas's bottom left.
Hand& buildUiHand(eng::Object& canvas);

}  // namespace components
