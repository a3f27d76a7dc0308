#pragma once
// Fonts: the system's font files (Andika for Latin and Cyrillic, NanumSquareRound for Hangul,
// DejaVu Sans for the signs they lack), opened per pixel size, and the layout of a label into
// one surface. Each run of glyphs takes the first face that has them, so one label mixes
// scripts freely.
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/ui/RichText.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng {

enum class TextAlign { Left, Center, Right };

struct LabelSpec {
  std::string text;
  TextStyle style;        ///< base style; sizes in pixels
  bool rich = true;
  float wrapWidth = 0;    ///< pixels; 0 never wraps
  TextAlign align = TextAlign::Left;
  float lineSpacing = 1;
  std::string faceSprite; ///< a sprite whose colours tint the glyphs (empty: none)
};

class Fonts {
 public:
  /// The process's fonts.
  static Fonts& shared();
  ~Fonts();

  /// True when some face could be opened.
  bool available() const { return !faces_.empty(); }
  /// The face index that draws a code point (0 when none has it).
  int faceFor(char32_t cp);
  /// Code points of the text that no face provides (spaces and controls are not counted).
  std::u32string missingGlyphs(std::string_view utf8);
  /// The face's file path.
  const std::string& facePath(int face) const { return faces_[static_cast<std::size_t>(face)].regular; }
  /// How many faces were found.
  int faceCount() const { return static_cast<int>(faces_.size()); }
  /// A font of a face at a pixel size, opened once.
  TTF_Font* font(int face, int pixels, bool bold, bool italic);
  /// Lays out and draws a label; a new ARGB surface (the caller frees it), or null when empty.
  SDL_Surface* render(const LabelSpec& spec);
  /// The pixel size a label would take.
  Vec2 measure(const LabelSpec& spec);

 private:
  Fonts();
  struct Face {
    std::string regular, bold;
  };
  struct Run {
    std::string utf8;
    TextStyle style;
    int face = 0;
    int width = 0;
  };
  struct Line {
    std::vector<Run> runs;
    int width = 0, ascent = 0, height = 0;
  };
  std::vector<Line> layout(const LabelSpec& spec);
  std::vector<Face> faces_;
  std::map<std::tuple<int, int, bool, bool>, TTF_Font*> open_;
  bool ttfReady_ = false;
};

}  // namespace eng
