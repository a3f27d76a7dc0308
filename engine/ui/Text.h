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
  /// The pixel size drawn: the font size at the canvas's scale, made smaller to fit when allowed.
  float drawnPixels(float scale, Rect screen) const;
  // The last fitted size and what it was found for, so a steady label is laid out once.
  struct Fit {
    std::string text;
    float fontSize = 0, minFontSize = 0, scale = 0, w = 0, h = 0;
    bool bold = false, wrap = false, valid = false;
    float pixels = 0;
  };
  mutable Fit fit_;
};

}  // namespace eng
