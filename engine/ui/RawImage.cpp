/*
 * Draws the render target, or else the CPU texture, as one tinted quad over the whole rectangle,
 * and nothing when no SDL texture results.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Renderer.h"

namespace eng {

void RawImage::draw(UiDrawContext& ctx, Rect r) {
  SDL_Texture* tex = renderTexture ? ctx.renderer.targetOf(renderTexture) : ctx.renderer.textureOf(texture);
  if (!tex) return;
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  ctx.painter.quad(tex, corners, uvRect, finalColor(ctx.alpha), BlendMode::Normal);
}

}  // namespace eng
