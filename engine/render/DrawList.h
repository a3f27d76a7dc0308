#pragma once
// DrawList: one frame's drawing, recorded by the Painter and played into an SDL renderer
// afterwards. Recording first lets the renderer see that a frame is the same as the one on
// screen (a paused or still screen) and then draw nothing at all; and it lets the GPU path
// merge neighbouring quads of one texture into one call. The storage is kept from frame to
// frame, so a steady frame records without asking the heap for anything.
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

/// A vertex as SDL_RenderGeometry takes it: position in target pixels (y down), colour, uv.
struct DrawVertex {
  float x = 0, y = 0;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0, v = 0;
  bool operator==(const DrawVertex&) const = default;
};

/// How a primitive combines with what lies under it. The last four are the GPU path's mask
/// compositing modes (SDL's custom blend modes).
enum class DrawBlend : std::uint8_t { Normal, Additive, Replace, MaskInside, MaskOutside, Premultiplied };

struct DrawCommand {
  enum class Kind : std::uint8_t {
    Target,       ///< draw into `texture` from now on (null: the frame)
    Clear,        ///< fill the whole target (the frame's part of the window) with `color`
    Clip,         ///< restrict drawing to `rect` (target pixels, y down); `on` false: no clip
    Geometry,     ///< triangles: vertices [first, first + count), indices [index, index + indexCount)
    Copy,         ///< the software renderer's copy of `src` into `rect`, turned by `angle` and flipped
    FillRect,     ///< a rectangle of `color`
    MaskBegin,    ///< the shapes of a masked run follow, drawn into the mask scratch
    MaskContent,  ///< the run's own items follow, drawn into the content scratch
    MaskEnd,      ///< the content, kept inside (`on`) or outside the shapes, goes onto the target
  };
  Kind kind = Kind::Geometry;
  DrawBlend blend = DrawBlend::Normal;
  bool on = false;     ///< Clip: clipping; Copy: to whole pixels; MaskEnd: keep inside
  std::uint8_t flip = 0;
  SDL_Texture* texture = nullptr;
  std::uint32_t first = 0, count = 0, index = 0, indexCount = 0;
  float rect[4] = {0, 0, 0, 0};  ///< x, y, w, h: Clip, Copy destination, FillRect, mask box
  int src[4] = {0, 0, 0, 0};     ///< Copy: source rectangle
  float angle = 0;               ///< Copy: degrees clockwise (SDL's sense)
  std::uint8_t color[4] = {255, 255, 255, 255};  ///< Clear, FillRect, Copy's colour and alpha
  std::uint8_t cutoff = 0;       ///< MaskEnd (software): the shapes' alpha that counts as covered
  bool operator==(const DrawCommand&) const = default;
};

class DrawList {
 public:
  /// Empties the list and keeps its storage.
  void clear();
  bool operator==(const DrawList& other) const;

  /// Appends a command; the reference is good until the next append.
  DrawCommand& add(DrawCommand::Kind kind);
  /// Appends `n` vertices of a Geometry command with the given texture and blend, merged into
  /// the previous command when that one draws the same way (`merge`); `indices` are relative
  /// to the first of these vertices (none: the vertices are triangles in order).
  DrawVertex* geometry(SDL_Texture* texture, DrawBlend blend, std::uint32_t n, const int* indices, std::uint32_t indexCount,
                       bool merge);

  const std::vector<DrawCommand>& commands() const { return commands_; }
  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<DrawCommand> commands_;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace eng
