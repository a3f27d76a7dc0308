/*
 * Advances a rig from the component's own update and, when asked to draw, turns each part into
 * four screen corners for the painter. The parts share one matrix from placement(), so moving,
 * turning or scaling the object carries the whole rig along.
 */
#include "engine/anim/SkeletonGraphic.h"

#include <cmath>

#include "engine/anim/RigQuads.h"
#include "engine/core/Object.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void SkeletonGraphic::awake() {
  Graphic::awake();
  hookEvents(object());
}

void SkeletonGraphic::update() { advance(); }

// At canvas scale 2 and 100 units per rig unit, k is 200 pixels. Without a RectTransform the
// origin falls on the centre of the rectangle.
Affine SkeletonGraphic::placement(Rect screen, float canvasScale) const {
  const RectTransform* rt = get<RectTransform>();
  const Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
  const Vec3 s = transform().localScale();
  const float k = canvasScale * unitsPerRigUnit;
  const float r = transform().rotation() * kDegToRad, cs = std::cos(r), sn = std::sin(r);
  Affine a;
  a.a = k * s.x * cs;
  a.b = k * s.x * sn;
  a.c = -k * s.y * sn;
  a.d = k * s.y * cs;
  a.tx = screen.x + pivot.x * screen.w;
  a.ty = screen.y + pivot.y * screen.h;
  return a;
}

void SkeletonGraphic::draw(UiDrawContext& ctx, Rect screen) {
  const Color tint = finalColor(ctx.alpha);
  if (tint.a <= 0) return;
  forEachRigQuad(state_, placement(screen, ctx.scale), [&](const std::string& sprite, Vec2 size, const Affine& q) {
    const Vec2 h = size * 0.5f;
    const Vec2 corners[4] = {q.apply({-h.x, -h.y}), q.apply({h.x, -h.y}), q.apply({h.x, h.y}), q.apply({-h.x, h.y})};
    // The lengths of the matrix columns are the scales with the rotation taken out, so the texture
    // is requested at the size it covers on screen.
    const float w = std::hypot(q.a, q.b) * 2 * h.x, ht = std::hypot(q.c, q.d) * 2 * h.y;
    if (SDL_Texture* tex = ctx.renderer.spriteTexture(sprite, w, ht)) ctx.painter.quad(tex, corners, {}, tint, BlendMode::Normal);
  });
}

}  // namespace eng
