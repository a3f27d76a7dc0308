#pragma once
// A background sprite scaled to the main camera's view: to its width, or (onlyHorizontal off)
// to whichever of width and height leaves no edge showing.
#include "engine/core/Component.h"

class Background : public eng::Component {
 public:
  bool onlyHorizontal = true;

  void SetBg();

 protected:
  void start() override { SetBg(); }
};
