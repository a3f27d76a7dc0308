#include "engine/ui/Text.h"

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

LabelSpec Text::spec(float scale, Rect r) const {
  LabelSpec s;
  s.text = text;
  s.style.size = drawnPixels(scale, r);
  s.style.color = {color.r, color.g, color.b, 1};
  s.style.bold = bold;
  s.rich = richText;
  s.wrapWidth = wrap ? std::floor(r.w) : 0;
  s.align = horizontal(alignment);
  s.lineSpacing = lineSpacing;
  s.faceSprite = faceTexture;
  return s;
}

float Text::drawnPixels(float scale, Rect r) const {
  const float natural = std::round(fontSize * scale);
  if (!(minFontSize > 0 && minFontSize < fontSize && r.w > 0 && r.h > 0)) return natural;
  // Laid out first (wrapped to more lines when it may), made smaller only when that is not
  // enough; the answer is kept until what it depends on changes.
  if (fit_.valid && fit_.text == text && fit_.fontSize == fontSize && fit_.minFontSize == minFontSize && fit_.scale == scale &&
      fit_.w == r.w && fit_.h == r.h && fit_.bold == bold && fit_.wrap == wrap)
    return fit_.pixels;
  LabelSpec s;
  s.text = text;
  s.style.bold = bold;
  s.rich = richText;
  s.wrapWidth = wrap ? std::floor(r.w) : 0;
  s.align = horizontal(alignment);
  s.lineSpacing = lineSpacing;
  const float smallest = std::round(minFontSize * scale);
  float size = natural;
  for (;; size = std::max(smallest, size - std::max(1.f, std::round(2 * scale)))) {
    s.style.size = size;
    const Vec2 m = Fonts::shared().measure(s);
    if ((m.x <= std::floor(r.w) && m.y <= r.h) || size <= smallest) break;
  }
  fit_ = {text, fontSize, minFontSize, scale, r.w, r.h, bold, wrap, true, size};
  return size;
}

void Text::draw(UiDrawContext& ctx, Rect r) {
  if (text.empty()) return;
  r = upright(r);
  const Color c = finalColor(ctx.alpha);
  if (c.a <= 0) return;
  // The label's texture is found by a digest of everything it shows (colours to a thousandth,
  // as a fade of the tint alone never lays it out again); only a new one is laid out.
  auto milli = [](float v) { return static_cast<int>(std::lround(v * 1000.f)); };
  Digest key;
  key.add(std::string_view("text")).add(drawnPixels(ctx.scale, r)).add(wrap ? std::floor(r.w) : 0.f);
  key.add(static_cast<int>(horizontal(alignment))).add(bold).add(richText).add(lineSpacing).add(faceTexture);
  key.add(milli(color.r)).add(milli(color.g)).add(milli(color.b)).add(text);
  int w = 0, h = 0;
  SDL_Texture* tex = ctx.renderer.labelTexture(key.key(), [&] { return Fonts::shared().render(spec(ctx.scale, r)); }, &w, &h);
  if (!tex || w <= 0 || h <= 0) return;
  Vec2 corners[4];
  turnedCorners(drawnRect(r, w, h), corners);
  // the label's own colours are in the texture; tint and alpha multiply them
  ctx.painter.quad(tex, corners, {}, {tint.r, tint.g, tint.b, c.a}, BlendMode::Normal);
}

Rect Text::drawnRect(Rect r, int w, int h) const {
  r = upright(r);
  const int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  const float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - w) * 0.5f : r.x + r.w - w;
  const float y = row == 0 ? r.y + r.h - h : row == 1 ? r.y + (r.h - h) * 0.5f : r.y;
  return {std::round(x), std::round(y), static_cast<float>(w), static_cast<float>(h)};
}

LabelSpec Text::drawnSpec() const {
  auto* rt = object().get<RectTransform>();
  const float scale = rt ? rt->canvasScale() : 1.f;
  return spec(scale, rt ? upright(rt->screenRect()) : Rect{});
}

Vec2 Text::preferredSize() const {
  auto* rt = object().get<RectTransform>();
  const float scale = rt ? rt->canvasScale() : 1.f;
  const float wrapPx = rt ? upright(rt->screenRect()).w : 0;
  const Vec2 px = Fonts::shared().measure(spec(scale, {0, 0, wrapPx, 0}));
  return px / scale;
}

}  // namespace eng
