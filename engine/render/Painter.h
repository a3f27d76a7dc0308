#pragma once
// Painter: the drawing primitives every renderer path shares (world sprites, lines, masks,
// user interface, text), over one SDL renderer. Points are in pixels of the current target
// with the origin at the bottom left and y up; the painter flips them for SDL.
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

/// Texture coordinates of a quad's corners: u0,v0 at the bottom left, u1,v1 at the top right.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class Painter {
 public:
  Painter(SDL_Renderer* renderer, int targetHeight) : r_(renderer), height_(targetHeight) {}

  /// A textured quad; corners are bottom left, bottom right, top right, top left.
  void quad(SDL_Texture* texture, const Vec2 corners[4], UvRect uv, Color tint, BlendMode blend);
  /// Textured or plain triangles (three points each) with one tint.
  void triangles(SDL_Texture* texture, std::span<const Vec2> points, std::span<const Vec2> uvs, Color tint,
                 BlendMode blend);
  /// A filled rectangle.
  void fillRect(Rect r, Color c);
  /// Restricts drawing to a rectangle (null: no restriction).
  void setClip(const Rect* r);
  int targetHeight() const { return height_; }
  SDL_Renderer* sdl() const { return r_; }

 private:
  bool blit(SDL_Texture* texture, const Vec2 corners[4], UvRect uv, Color tint, BlendMode blend);
  SDL_Renderer* r_;
  int height_;
};

}  // namespace eng
