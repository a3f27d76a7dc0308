#pragma once
// A number on the list, drawn large in its paint's colour with a thick ink outline round every
// glyph (eight ink copies a few pixels off, under the coloured one), so white paint and dark
// blue paint both read on the white board.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

namespace ShopList {

class ListNumber : public eng::Component {
 public:
  /// The number shown, 0 for none.
  int number() const { return number_; }
  /// The colour of the number (the outline stays ink).
  eng::Color colour() const;
  /// Shows `n` in `colour`.
  void Show(int n, eng::Color colour);
  /// The coloured label on top.
  eng::Text* label() const;

  /// Builds the number as a child of a user-interface object, its middle at `at` (canvas units).
  static ListNumber& build(eng::Object& parent, eng::Vec2 at, float fontSize);

 private:
  int number_ = 0;
};

}  // namespace ShopList
