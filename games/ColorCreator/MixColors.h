#pragma once
// A paint bucket. Pressed while picking is on, it hands the finger a cup of its paint (a copy
// of `instance`) that follows the finger; letting go anywhere takes the cup away. Only one cup
// is carried at a time, whatever the number of fingers.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/input/PointerHandler.h"

namespace eng {
class Object;
}

namespace ColorCreator {

class Controller;

class MixColors : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;
  /// The cup being carried, shared by every bucket.
  static inline eng::Ref<eng::Object> goRef;

  int colorId = 0;
  bool isDragging = false;
  /// The cup of this bucket's paint: a ColorCopy, a sprite and a trigger collider.
  eng::Template instance;

  void onPointerDown(const eng::PointerEventData& data) override;
  void onPointerUp(const eng::PointerEventData& data) override;

 protected:
  void update() override;

 private:
  void Follow(eng::Object& cup) const;
  int finger_ = 0;
  eng::Ref<eng::Object> carried_;  // the cup this bucket handed out
};

}  // namespace ColorCreator
