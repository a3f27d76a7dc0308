#pragma once
// Text: a label in a rectangle, plain or rich (colour, size, bold, italic tags), in any of the
// game's scripts. The drawn label is cached and made again only when something it shows
// changes; fading its alpha never re-renders it.
#include <string>

#include "engine/ui/Fonts.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  explicit Text(std::string s) : text(std::move(s)) { raycastTarget = false; }

  std::string text;
  float fontSize = 36;           ///< canvas units
  /// When above 0, a label too big for its rectangle even wrapped is drawn smaller, down to this.
  float minFontSize = 0;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;
  bool wrap = true;              ///< wrap at the rectangle's width
  bool bold = false;
  float lineSpacing = 1;
  std::string faceTexture;       ///< a sprite whose colours tint the glyphs

  void draw(UiDrawContext& ctx, Rect screen) override;
  /// The size the text takes in canvas units.
  Vec2 preferredSize() const;
  /// The label as it is drawn now: laid out at its canvas's scale, wrapped at its rectangle.
  LabelSpec drawnSpec() const;
  /// Where a drawn label of w × h pixels lands in the screen rectangle, by the alignment.
  Rect drawnRect(Rect screen, int w, int h) const;

 private:
  LabelSpec spec(float scale, Rect screen) const;
  float fittedPixels(LabelSpec s, float scale, Rect screen) const;
  mutable std::string fitKey_;
  mutable float fitPixels_ = 0;
};

}  // namespace eng
