#include "engine/ui/RawImage.h"

#include "engine/render/Renderer.h"

namespace eng {

void RawImage::draw(UiDrawContext& ctx, Rect r) {
  r = upright(r);
  SDL_Texture* tex = renderTexture ? ctx.renderer.targetOf(renderTexture) : ctx.renderer.textureOf(texture);
  if (!tex) return;
  Vec2 corners[4];
  turnedCorners(r, corners);
  ctx.painter.quad(tex, corners, uvRect, finalColor(ctx.alpha), BlendMode::Normal);
}

}  // namespace eng
