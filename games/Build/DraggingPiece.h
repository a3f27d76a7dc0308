#pragma once
// The one part that follows the finger while it is dragged from the parts bar, shown as big as
// on the frame. Its small trigger circle tells the places it is over. Let go, the places under
// it are asked (Controller::Drop); a part not placed floats gently back to its slot on the bar
// before the slot shows it again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}

namespace Build {

class Controller;

class DraggingPiece : public eng::Component {
 public:
  static inline eng::Ref<Controller> controller;
  /// Seconds a part not placed takes to float back to the bar.
  static constexpr float kFloatBackSeconds = 0.35f;

  eng::Ref<eng::SpriteRenderer> sprite;
  /// The part shown (-1: none yet).
  int id = -1;
  bool dragging = false;
  /// Floating back to the bar after a release that placed nothing.
  bool floatingBack() const { return floating_; }

  /// A press on part `id` of the bar: true when a drag begins (only while the vehicle is built).
  bool DragStart(int id, float rotation);
  /// The finger let go: hides the part at once when it was placed, else floats it back.
  void DragEnd(bool placed = false);
  /// The drag is dropped without a judgement (the game ended under it): back to the bar at once.
  void Cancel();
  /// The dragged part is a wheel (or not).
  void CheckWheels(bool isWheel);

 protected:
  void awake() override;
  void update() override;
  void lateUpdate() override;

 private:
  eng::Routine FloatBack(eng::Vec3 from, eng::Vec3 to, float scaleTo);
  void ShowOnBar(bool on) const;
  void Hide();
  bool floating_ = false;
  eng::RoutineHandle float_;
};

}  // namespace Build
