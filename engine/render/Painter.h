#pragma once
// Painter: the drawing primitives every part of a frame shares (world sprites, lines, masks,
// user interface, text). Points are in pixels of the current target with the origin at the
// bottom left and y up; the painter flips them for SDL. It records into the frame's DrawList,
// which the renderer plays afterwards, and it records each primitive the way its path draws
// best: on the GPU every quad is two triangles (neighbours of one texture merged into one
// call); in software an upright quad is a copy of whole pixels and a turned one a turned copy.
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

/// Texture coordinates of a quad's corners: u0,v0 at the bottom left, u1,v1 at the top right.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class Painter {
 public:
  /// Records into `list` for a target `targetHeight` pixels high; `gpu` picks the GPU path's
  /// primitives. `renderer` is the SDL renderer the textures belong to.
  Painter(DrawList& list, bool gpu, int targetHeight, SDL_Renderer* renderer)
      : list_(&list), r_(renderer), height_(targetHeight), gpu_(gpu) {}

  /// A textured quad; corners are bottom left, bottom right, top right, top left.
  void quad(SDL_Texture* texture, const Vec2 corners[4], UvRect uv, Color tint, BlendMode blend);
  /// Textured or plain triangles (three points each) with one tint.
  void triangles(SDL_Texture* texture, std::span<const Vec2> points, std::span<const Vec2> uvs, Color tint,
                 BlendMode blend);
  /// A filled rectangle.
  void fillRect(Rect r, Color c);
  /// Restricts drawing to a rectangle (null: no restriction).
  void setClip(const Rect* r);
  /// Fills the whole target with a colour (alpha included).
  void clear(Color c);
  /// Draws into a texture target `height` pixels high from now on (null: the frame).
  void setTarget(SDL_Texture* target, int height);
  /// Height of the target in pixels (for flipping y).
  int targetHeight() const { return height_; }
  /// True on the GPU path.
  bool gpu() const { return gpu_; }
  /// The SDL renderer the textures belong to.
  SDL_Renderer* sdl() const { return r_; }
  /// The list recorded into.
  DrawList& list() const { return *list_; }

 private:
  bool blit(SDL_Texture* texture, const Vec2 corners[4], UvRect uv, Color tint, BlendMode blend);
  void quadTriangles(SDL_Texture* texture, const Vec2 corners[4], UvRect uv, Color tint, BlendMode blend, bool merge);
  DrawList* list_;
  SDL_Renderer* r_;
  int height_;
  bool gpu_;
  bool clipOn_ = false;  // the clip recorded last, so repeating it records nothing
  float clip_[4] = {0, 0, 0, 0};
};

}  // namespace eng
