#pragma once
// A number shown as dots a child can count: up to nine in rows of five, centred in its box
// (a full row of five, then the rest under it, as on a counting frame).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace Racing {

class DotRow : public eng::Component {
 public:
  static constexpr int kMostDots = 9, kPerRow = 5;

  /// The dots, user-interface images under this object, in counting order.
  std::vector<eng::Ref<eng::Object>> dots;
  /// Size of a dot and the step from one to the next, canvas units.
  float dotSize = 30, step = 38;
  /// Where a short row sits: 0 in the middle, -1 against the right edge, 1 against the left (so
  /// the dots of a sum gather round its plus sign).
  int align = 0;

  /// Shows `count` dots (0 to 9; more are shown as nine) and lays them out.
  void Show(int count);
  /// How many dots are shown.
  int shown() const { return shown_; }

 private:
  int shown_ = 0;
};

/// Builds a row of dots of one picture under `parent`, centred on `at` (canvas units in the parent).
DotRow& buildDotRow(eng::Object& parent, const char* name, const char* sprite, eng::Vec2 at, float dotSize = 30, float step = 38,
                    int align = 0);

}  // namespace Racing
