#pragma once
// A number on the list, drawn large in its paint's colour inside a thick ink outline (the
// digits of assets/art/shoplist, white inside their outline, tinted here), so white paint and
// dark blue paint both read on the white board.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Object;
}  // namespace eng

namespace ShopList {

class ListNumber : public eng::Component {
 public:
  /// The digits' pictures: <prefix>0 to <prefix>9.
  static constexpr const char* kDigits = "shoplist/digit_";

  /// The picture of each digit, left to right.
  eng::Ref<eng::Image> digit;

  /// The number shown, 0 for none.
  int number() const { return number_; }
  /// The colour of the number (the outline stays ink).
  eng::Color colour() const;
  /// The picture shown, empty for none.
  std::string picture() const;
  /// Shows `n` (1 to 9) in `colour`; 0 shows nothing.
  void Show(int n, eng::Color colour);

  /// Builds the number as a child of a user-interface object, its middle at `at` and `height`
  /// tall (canvas units).
  static ListNumber& build(eng::Object& parent, eng::Vec2 at, float height);

 private:
  int number_ = 0;
};

}  // namespace ShopList
