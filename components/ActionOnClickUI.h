#pragma once
// ActionOnClickUI: a user-interface element that runs `function` when it is clicked (pressed
// and released over it). `text` and `image` are there for the owner, who fills them in.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class ActionOnClickUI : public eng::Component, public eng::PointerHandler {
 public:
  std::function<void()> function;  ///< none by default: a click then does nothing
  eng::Ref<eng::Text> text;
  eng::Ref<eng::Image> image;

  void onPointerClick(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }
};
