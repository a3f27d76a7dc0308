#pragma once
// Rich text: <color=#RRGGBB[AA]> or <color=name>, <size=N>, <b> and <i>, each closed by its
// </tag>. Unknown or broken tags stay in the text as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct TextStyle {
  Color color = Color::white();
  float size = 36;
  bool bold = false;
  bool italic = false;
  bool operator==(const TextStyle&) const = default;
};

struct TextSpan {
  std::u32string text;
  TextStyle style;
};

/// Splits marked-up text into spans of one style each; with rich off the text is one span.
std::vector<TextSpan> parseRichText(std::string_view text, const TextStyle& base, bool rich = true);
/// A colour from "#RRGGBB", "#RRGGBBAA" or a few names ("red", "white", ...).
bool parseColor(std::string_view text, Color& out);

}  // namespace eng
