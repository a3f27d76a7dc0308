#pragma once
// Damage: what of the frame must be drawn again, found by comparing the frame recorded now
// with the one whose pixels the frame's canvas holds. A moving sprite damages where it was and
// where it is; a texture made or changed since damages every quad that shows it; a change the
// comparison cannot place (another clip, a different number of commands) damages all of it.
// Render-target sections (offscreen cameras) are drawn again whole when anything in them
// changed, and what shows their target is damaged in turn.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Texture;

namespace eng {

/// A rectangle of the frame in pixels, y down.
struct DamageRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
};

/// A run of commands drawing into one target: the frame (null) or a render target.
struct DrawSection {
  std::size_t begin = 0, end = 0;  ///< commands [begin, end); a Target command opens all but the first
  SDL_Texture* target = nullptr;
  bool changed = false;            ///< a render target's section that must be drawn again
};

class Damage {
 public:
  /// At most this many rectangles; more are merged.
  static constexpr std::size_t kMaxRects = 4;

  /// Compares `after` with `before` for a frame of `width` × `height` pixels. `fresh` are the
  /// textures made or changed since `before` was drawn.
  void find(const DrawList& before, const DrawList& after, std::span<SDL_Texture* const> fresh, int width, int height);

  /// True when all of the frame must be drawn.
  bool whole() const { return whole_; }
  /// True when nothing changed.
  bool none() const { return !whole_ && rects_.empty() && !anySectionChanged(); }
  /// The damaged rectangles (when not whole).
  const std::vector<DamageRect>& rects() const { return rects_; }
  /// The sections of `after`, render targets marked when they changed.
  const std::vector<DrawSection>& sections() const { return sections_; }
  /// The damaged share of the frame, 0 to 1 (1 when whole).
  double share() const;

 private:
  void add(DamageRect r);
  void addVertices(const DrawList& list, std::uint32_t first, std::uint32_t count);
  void addCommand(const DrawList& list, const DrawCommand& c);
  bool anySectionChanged() const;
  bool isFresh(SDL_Texture* t) const;

  bool whole_ = false;
  int width_ = 0, height_ = 0;
  std::vector<DamageRect> rects_;
  std::vector<DrawSection> sections_;
  std::vector<SDL_Texture*> fresh_;  // the textures given, and the render targets drawn again
};

}  // namespace eng
