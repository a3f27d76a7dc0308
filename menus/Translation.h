#pragma once
// One row of a localised component's table, and the lookup every such component shares.
#include <optional>
#include <string>
#include <vector>

struct TextTranslation {
  std::string Language;
  std::string Text;
};

struct SpriteTranslation {
  std::string Language;
  std::string sprite;
};

/// The first row for the language code, or none (the content stays as authored).
template <class Row> const Row* findTranslation(const std::vector<Row>& rows, const std::string& code) {
  for (const Row& r : rows)
    if (r.Language == code) return &r;
  return nullptr;
}
