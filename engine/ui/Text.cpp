#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

TextAlign horizontal(TextAnchor a) {
  const int i = static_cast<int>(a) % 3;
  return i == 0 ? TextAlign::Left : i == 1 ? TextAlign::Center : TextAlign::Right;
}

}  // namespace

LabelSpec Text::spec(float scale, float wrapPixels) const {
  LabelSpec s;
  s.text = text;
  s.style.size = std::round(fontSize * scale);
  s.style.color = {color.r, color.g, color.b, 1};
  s.style.bold = bold;
  s.rich = richText;
  s.wrapWidth = wrap ? wrapPixels : 0;
  s.align = horizontal(alignment);
  s.lineSpacing = lineSpacing;
  s.faceSprite = faceTexture;
  return s;
}

void Text::draw(UiDrawContext& ctx, Rect r) {
  if (text.empty()) return;
  const Color c = finalColor(ctx.alpha);
  if (c.a <= 0) return;
  const LabelSpec s = spec(ctx.scale, std::floor(r.w));
  const std::string key = fmt::format("text:{}|{}|{}|{}|{}|{}|{}|{:.3f},{:.3f},{:.3f}|{}", s.style.size, s.wrapWidth,
                                      static_cast<int>(s.align), s.style.bold, s.rich, s.lineSpacing, s.faceSprite,
                                      s.style.color.r, s.style.color.g, s.style.color.b, s.text);
  int w = 0, h = 0;
  SDL_Texture* tex = ctx.renderer.cached(key, [&] { return Fonts::shared().render(s); }, &w, &h);
  if (!tex || w <= 0 || h <= 0) return;
  const int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  const float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - w) * 0.5f : r.x + r.w - w;
  const float y = row == 0 ? r.y + r.h - h : row == 1 ? r.y + (r.h - h) * 0.5f : r.y;
  const float fx = std::round(x), fy = std::round(y);
  const Vec2 corners[4] = {{fx, fy}, {fx + w, fy}, {fx + w, fy + h}, {fx, fy + h}};
  // the label's own colours are in the texture; tint and alpha multiply them
  ctx.painter.quad(tex, corners, {}, {tint.r, tint.g, tint.b, c.a}, BlendMode::Normal);
}

Vec2 Text::preferredSize() const {
  auto* rt = object().get<RectTransform>();
  const float scale = rt ? rt->canvasScale() : 1.f;
  const float wrapPx = rt ? rt->screenRect().w : 0;
  const Vec2 px = Fonts::shared().measure(spec(scale, wrapPx));
  return px / scale;
}

}  // namespace eng
