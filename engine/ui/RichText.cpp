/*
 * Turns marked-up text into runs of one style. parseRichText() decodes the text, then scans it
 * once with a stack of styles: an accepted opening tag pushes a changed copy of the top style, and
 * its closing tag pops it. parseColor() decides whether a colour tag is accepted.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdint>

#include "engine/ui/Utf8.h"

namespace eng {

bool parseColor(std::string_view t, Color& out) {
  struct Named { const char* name; std::uint32_t rgb; };
  static const Named kNames[] = {{"white", 0xFFFFFF}, {"black", 0x000000}, {"red", 0xFF0000}, {"green", 0x008000},
                                 {"blue", 0x0000FF}, {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"grey", 0x808080},
                                 {"gray", 0x808080}, {"purple", 0x800080}, {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF}};
  for (const Named& n : kNames)
    if (t == n.name) {
      out = Color::rgb(n.rgb);
      return true;
    }
  // Seven characters are # and RRGGBB, nine add AA. out is written only on success.
  if (t.size() != 7 && t.size() != 9) return false;
  if (t[0] != '#') return false;
  std::uint32_t v = 0;
  auto [end, ec] = std::from_chars(t.data() + 1, t.data() + t.size(), v, 16);
  // Requires every digit to be used, so a stray letter such as G refuses the whole colour.
  if (ec != std::errc() || end != t.data() + t.size()) return false;
  if (t.size() == 7) out = Color::rgb(v);
  else out = Color::rgb(v >> 8, (v & 0xff) / 255.f);
  return true;
}

std::vector<TextSpan> parseRichText(std::string_view text, const TextStyle& base, bool rich) {
  std::vector<TextSpan> spans;
  const std::u32string all = utf8::decode(text);
  if (!rich) {
    spans.push_back({all, base});
    return spans;
  }
  // Holds one style more than open has names, with base at the bottom, so back() is valid
  // throughout.
  std::vector<TextStyle> stack{base};
  std::vector<std::string> open;  // tag names, innermost last
  std::u32string current;
  auto flush = [&] {
    // Stamps the run with the top style, so it must be called before the stack changes. Empty runs
    // give no span; empty rich text therefore returns an empty list.
    if (!current.empty()) spans.push_back({current, stack.back()});
    current.clear();
  };
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == U'<') {
      const std::size_t close = all.find(U'>', i);
      if (close != std::u32string::npos) {
        const std::string tag = utf8::encode(all.substr(i + 1, close - i - 1));
        TextStyle next = stack.back();
        bool handled = false;
        std::string name;
        if (!tag.empty() && tag[0] == '/') {
          name = tag.substr(1);
          // Only the innermost tag can close: in <b><i>x</b> the </b> stays as text and both
          // styles run on.
          if (!open.empty() && open.back() == name) {
            flush();
            open.pop_back();
            stack.pop_back();
            i = close;
            continue;
          }
        } else if (tag == "b") {
          name = "b", next.bold = true, handled = true;
        } else if (tag == "i") {
          name = "i", next.italic = true, handled = true;
        } else if (tag.rfind("color=", 0) == 0) {
          std::string v = tag.substr(6);
          if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
          name = "color", handled = parseColor(v, next.color);
          // Scaling by the base alpha makes coloured runs fade along with the rest of the text.
          if (handled) next.color.a *= base.color.a;
        } else if (tag.rfind("size=", 0) == 0) {
          float size = 0;
          const std::string v = tag.substr(5);
          auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
          name = "size", handled = ec == std::errc() && end == v.data() + v.size() && size > 0 && size < 1000;
          next.size = size;
        }
        if (handled) {
          flush();
          stack.push_back(next);
          open.push_back(name);
          i = close;
          continue;
        }
      }
    }
    // A refused tag reaches this line with its '<', and the following characters are then read as
    // ordinary text.
    current.push_back(all[i]);
  }
  flush();
  return spans;
}

}  // namespace eng
