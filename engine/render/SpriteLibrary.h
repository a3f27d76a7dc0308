#pragma once
// SpriteLibrary: the SVG sprites under assets/art, named by their path without ".svg"
// ("showcase/star"). Each file is read once; the renderer asks for rasterised copies at the
// pixel sizes it needs and caches them. One library serves the whole process.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace eng {

/// Pixels per world unit, fixed for the project.
inline constexpr float kPixelsPerUnit = 100.f;

struct SpriteInfo {
  int pixelWidth = 0, pixelHeight = 0;  ///< natural size from the SVG
  Vec2 size() const { return {pixelWidth / kPixelsPerUnit, pixelHeight / kPixelsPerUnit}; }
};

/// A sprite's number in the library, the same for the whole run: what the renderer keys its
/// caches with instead of the name. A missing sprite has a number too (and no info).
struct SpriteId {
  std::int32_t index = -1;
  explicit operator bool() const { return index >= 0; }
  bool operator==(const SpriteId&) const = default;
};

class SpriteLibrary {
 public:
  /// The process's library.
  static SpriteLibrary& shared();

  /// The sprite's natural size, or null (logged once) when there is no such SVG.
  const SpriteInfo* info(std::string_view name);
  /// A new ARGB surface of the sprite at this size (the caller frees it), or null.
  SDL_Surface* rasterise(std::string_view name, int width, int height);
  /// The number of a sprite (read on first use); none for an empty name.
  SpriteId id(std::string_view name);
  /// The same for a number.
  const SpriteInfo* info(SpriteId id) const;
  SDL_Surface* rasterise(SpriteId id, int width, int height);
  /// The name of a number (empty for none).
  const std::string& name(SpriteId id) const;
  /// Adds a sprite drawn from SVG text made at run time (a picture built from level data) and
  /// answers its name: `prefix` followed by a digest of the text, so the same picture always
  /// gets the same name and a changed one a new name. Empty (logged) when the text is not a
  /// readable SVG with a size.
  std::string defineSvg(std::string_view prefix, std::string svg);
  /// How many rasterisations were made so far (the caches keep this low).
  std::uint64_t rasterisations() const { return rasterisations_; }

 private:
  struct Entry {
    bool ok = false;
    std::vector<char> svg;
    SpriteInfo info;
    SpriteId id;
    const std::string* name = nullptr;  // the map's own key
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  Entry& load(std::string_view name);
  Entry& add(std::string_view name);
  SDL_Surface* rasterise(Entry& e, int width, int height);
  static bool measure(Entry& e);
  std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries_;  // entries stay put
  std::vector<Entry*> byId_;
  std::uint64_t rasterisations_ = 0;
};

}  // namespace eng
