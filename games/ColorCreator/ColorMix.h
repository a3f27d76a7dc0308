#pragma once
// One base colour's row of the mixing table: what each paint added to it makes, and its bucket.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "games/ColorCreator/MixTable.h"

namespace eng {
class Object;
}

namespace ColorCreator {

struct ColorMix {
  /// The row's base colour (rows are found by their place, the colour id).
  eng::Color color;
  /// mix[k]: this base colour with paint k added; mix[own id] is the base colour itself.
  std::array<eng::Color, kPaints> mix{};
  /// This colour's bucket: the tutorial hand starts its drag there.
  eng::Ref<eng::Object> paint;
};

/// The table as rows, one per base colour at the index of its colour id.
std::vector<ColorMix> rowsOf(const MixTable& table);

}  // namespace ColorCreator
