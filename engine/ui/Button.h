#pragma once
// Button: press, release and click on a user-interface object, with a tint of its target
// graphic while pressed. A click needs the button (and every canvas group above it) to be
// interactable, and the release to land on the button that was pressed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace eng {

class Graphic;

class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  ///< tinted; the graphic on the same object when unset
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  Event<> onPress;
  Event<> onRelease;
  Event<> onClick;

  /// Interactable here and in every canvas group above.
  bool isInteractable() const;
  /// Held down on the button right now.
  bool isPressed() const { return pressed_; }

  void onPointerDown(const PointerEventData&) override;
  void onPointerUp(const PointerEventData&) override;
  void onPointerClick(const PointerEventData&) override;
  void onPointerEnter(const PointerEventData&) override;
  void onPointerExit(const PointerEventData&) override;
  bool handlesDrag() const override { return false; }

 protected:
  void awake() override;
  void lateUpdate() override;
  void onDisable() override;

 private:
  void applyTint();
  Ref<Graphic> ownGraphic_;  // the first graphic on the object, found once
  bool pressed_ = false;  // held down on the button
  bool over_ = false;     // and the pointer is over it
};

}  // namespace eng
