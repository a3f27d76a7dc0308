#pragma once
// Counts the clicks of a button into a label.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace Showcase {

class ClickCounter : public eng::Component {
 public:
  eng::Ref<eng::Text> label;
  int clicks = 0;
  /// One more click.
  void count();
};

}  // namespace Showcase
