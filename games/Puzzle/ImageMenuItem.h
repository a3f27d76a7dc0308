#pragma once
// A picture of the gallery: a tap on it asks the controller to open the picture it shows. A
// slot that shows the locked picture matches no picture, so a tap on it does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace eng {
class Image;
}

namespace Puzzle {

class Controller;

class ImageMenuItem : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;
  eng::Ref<eng::Image> myImage;  ///< the picture it shows (set by the scene, else the first image below it)

  void onPointerClick(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }

 protected:
  void awake() override;
};

}  // namespace Puzzle
