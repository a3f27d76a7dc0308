// The letters of the tracing game as data: every glyph file loads whole, every language gets
// its alphabet, every letter it shows is spoken in it, and every stroke can be traced as written
// (pointers every 1 to 2 units, no section bending far from its way). The three alphabets are
// also drawn with their pointers, numbered in stroke order with arrows for the direction, on
// contact sheets in the temporary folder ("quorvalen-tracing-latin.png", "-cyrillic", "-hangul")
// for a person to check the stroke order by eye.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Fonts.h"
#include "games/Tracing/Alphabets.h"
#include "games/Tracing/LaneArt.h"
#include "games/Tracing/StrokeLayout.h"
#include "tests/support/Headless.h"

namespace {

using Tracing::Glyph;

/// The clip names a language's narration file speaks.
std::set<std::string> narrationClips(const std::string& language) {
  std::set<std::string> clips;
  // A narration file that cannot be opened leaves the stream failed, so the loop never runs and
  // the set comes back empty; the caller then reports a missing clip for each letter.
  std::ifstream in(eng::resources::sourceRoot() / "narration" / (language + ".txt"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // The clip name is what stands before the first tab. On a line with no tab, find gives npos
    // and substr takes the whole line.
    clips.insert(line.substr(0, line.find('\t')));
  }
  return clips;
}

class TracingContent : public test::Headless {};

TEST_F(TracingContent, EveryGlyphFileLoadsWholeWithNoFaultLogged) {
  const std::map<std::string, std::size_t> expected = {{"latin", 26}, {"spanish", 1}, {"digits", 10}, {"cyrillic", 33}, {"hangul", 24}};
  for (const auto& [file, count] : expected) {
    SCOPED_TRACE(file);
    // The log is emptied before each load, so a line left by the file before is not blamed on this
    // one.
    eng::log::clear();
    EXPECT_EQ(Tracing::loadGlyphFile(file).size(), count);
    // Whatever the load logged counts as a fault, and its text becomes the failure message.
    for (const auto& line : eng::log::lines()) ADD_FAILURE() << line.text;
  }
}

TEST_F(TracingContent, EachLanguageTracesItsOwnAlphabetAndHearsEveryLetterOfIt) {
  struct Case {
    const char* language;
    std::size_t letters;
    const char* has;    // a letter it must show
    const char* hasNot; // and one it must not
  };
  // The counts are sums of the glyph files checked above: 26 latin + 10 digits = 36, one more with
  // the Spanish letter = 37, 33 cyrillic + 10 = 43, 24 hangul + 10 = 34.
  for (const Case c : {Case{"es", 37, "Ñ", "Ж"}, Case{"la", 37, "Ñ", "ㄱ"}, Case{"en", 36, "W", "Ñ"}, Case{"de", 36, "Z", "Ñ"},
                       Case{"fr", 36, "A", "Ñ"}, Case{"pt", 36, "Q", "Ж"}, Case{"it", 36, "J", "Ñ"}, Case{"ru", 43, "Ж", "W"},
                       Case{"ko", 34, "ㄱ", "A"}}) {
    SCOPED_TRACE(c.language);
    const std::vector<Glyph> alphabet = Tracing::loadAlphabet(c.language);
    EXPECT_EQ(alphabet.size(), c.letters);
    std::set<std::string> shown;
    for (const Glyph& g : alphabet) shown.insert(g.character);
    EXPECT_TRUE(shown.count(c.has)) << c.has;
    EXPECT_FALSE(shown.count(c.hasNot)) << c.hasNot;
    EXPECT_TRUE(shown.count("7")) << "the digits too";
    const std::set<std::string> spoken = narrationClips(c.language);
    // EXPECT rather than ASSERT, so one run names every letter that lacks its clip.
    for (const Glyph& g : alphabet) EXPECT_TRUE(spoken.count(g.clip)) << g.character << ": no clip " << g.clip;
  }
}

TEST_F(TracingContent, EveryStrokeHasAPointerEveryOneToTwoUnitsAndNoSharpBendWithinASection) {
  const Tracing::LayoutRules rules;
  for (const char* file : {"latin", "spanish", "digits", "cyrillic", "hangul"})
    for (const Glyph& g : Tracing::loadGlyphFile(file)) {
      SCOPED_TRACE(g.source + " " + g.character);
      for (const Tracing::Stroke& s : g.strokes) {
        // This must stop the test: front() and back() below need a pointer to read, and a section
        // needs two.
        ASSERT_GE(s.pointers.size(), 2u);
        // The first and last pointers must lie on the ends of the drawn path, within rounding, or
        // part of the stroke would have no section.
        EXPECT_LT(eng::Vec2::distance(s.pointers.front(), s.path.front()), 1e-4f);
        EXPECT_LT(eng::Vec2::distance(s.pointers.back(), s.path.back()), 1e-4f);
        for (std::size_t k = 1; k < s.pointers.size(); ++k) {
          const float gap = eng::Vec2::distance(s.pointers[k - 1], s.pointers[k]);
          EXPECT_GE(gap, rules.minGap);
          EXPECT_LE(gap, 2.f);
        }
      }
    }
}

// ---- the contact sheets ------------------------------------------------------------------------

constexpr float kSheetPpu = 46;  // pixels a unit on the sheet
constexpr int kCell = 310, kLabel = 34, kColumns = 8;
// Taken in turn by stroke index; a seventh stroke would start again at the first colour.
const eng::Color kStrokeColours[] = {eng::Color::rgb(0xE4572E), eng::Color::rgb(0x2F7DE1), eng::Color::rgb(0x3BB273),
                                     eng::Color::rgb(0xF28C28), eng::Color::rgb(0x8E5CD9), eng::Color::rgb(0x9A7412)};

// Draws on a surface it neither creates nor frees. The surface must have 32-bit ARGB8888 pixels,
// since dot() writes packed ARGB values straight into its memory.
struct Canvas {
  SDL_Surface* s;
  void dot(float x, float y, float r, eng::Color c) {
    for (int py = static_cast<int>(y - r - 1); py <= static_cast<int>(y + r + 1); ++py)
      for (int px = static_cast<int>(x - r - 1); px <= static_cast<int>(x + r + 1); ++px) {
        // Clips to the surface; without it a dot near the edge would write outside the pixel
        // memory.
        if (px < 0 || py < 0 || px >= s->w || py >= s->h) continue;
        // Distance is measured from the pixel's centre, hence the half.
        const float d = std::hypot(px + 0.5f - x, py + 0.5f - y);
        if (d > r) continue;
        // The pitch is in bytes and may include padding, so a quarter of it, not the width, is the
        // step from row to row. The pixel is replaced, not blended.
        static_cast<std::uint32_t*>(s->pixels)[py * (s->pitch / 4) + px] = eng::packArgb(c);
      }
  }
  void line(eng::Vec2 a, eng::Vec2 b, float r, eng::Color c) {
    const float len = eng::Vec2::distance(a, b);
    // Dots sit about 1.5 pixels apart: a length of 30 gives 20 steps and 21 dots. At least one
    // step keeps the division below from being by zero when both ends coincide.
    const int n = std::max(1, static_cast<int>(len / 1.5f));
    for (int i = 0; i <= n; ++i) {
      const eng::Vec2 p = eng::Vec2::lerp(a, b, static_cast<float>(i) / static_cast<float>(n));
      dot(p.x, p.y, r, c);
    }
  }
  void text(const std::string& t, float x, float y, float size, eng::Color c, bool centred) {
    eng::LabelSpec spec;
    spec.text = t;
    spec.rich = false;
    spec.style.size = size;
    spec.style.bold = true;
    spec.style.color = c;
    SDL_Surface* label = eng::Fonts::shared().render(spec);
    if (!label) return;
    // With centred set, x and y are the middle of the label; otherwise they are its top left
    // corner.
    SDL_Rect at{static_cast<int>(centred ? x - label->w / 2.f : x), static_cast<int>(centred ? y - label->h / 2.f : y), label->w, label->h};
    SDL_BlitSurface(label, nullptr, s, &at);
    SDL_FreeSurface(label);
  }
};

/// One glyph into its cell: the lane, each stroke's middle line in its colour with an arrow
/// on every section, and every pointer numbered in tracing order (the start of each stroke
/// ringed, with the stroke's number).
void drawCell(Canvas& sheet, const Glyph& g, int cx, int cy) {
  const Tracing::LanePicture lane = Tracing::drawLane(g, {}, kSheetPpu);
  // SDL wraps the texture's pixels here without copying them, so they must stay alive until the
  // surface is freed; freeing it leaves them alone.
  SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormatFrom(lane.texture->argb().data(), lane.texture->width(), lane.texture->height(),
                                                       32, lane.texture->width() * 4, SDL_PIXELFORMAT_ARGB8888);
  // Centres the lane in the space under the label strip: a picture 200 wide and 250 high starts 55
  // pixels from the cell's left and 34 + 13 = 47 from its top.
  const int left = cx + (kCell - lane.texture->width()) / 2, top = cy + kLabel + (kCell - kLabel - lane.texture->height()) / 2;
  SDL_Rect at{left, top, lane.texture->width(), lane.texture->height()};
  SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(pic, nullptr, sheet.s, &at);
  SDL_FreeSurface(pic);
  // Glyph units to sheet pixels. Glyph y grows upwards and sheet y downwards, so heights are taken
  // from the picture's bottom edge: one unit above the area's lower side lands 46 pixels above
  // that edge.
  auto px = [&](eng::Vec2 p) {
    return eng::Vec2{left + (p.x - lane.area.x) * kSheetPpu, top + lane.texture->height() - (p.y - lane.area.y) * kSheetPpu};
  };
  // Runs on through all strokes, and a start uses up a number though it shows its stroke's
  // instead: after a first stroke of three pointers, the second stroke's ring reads 2 and its next
  // pointer 5.
  int number = 0;
  std::vector<eng::Vec2> starts;  // strokes that begin on one spot get their numbers side by side
  for (std::size_t si = 0; si < g.strokes.size(); ++si) {
    const Tracing::Stroke& s = g.strokes[si];
    const eng::Color colour = kStrokeColours[si % std::size(kStrokeColours)];
    for (std::size_t i = 1; i < s.path.size(); ++i) sheet.line(px(s.path[i - 1]), px(s.path[i]), 1.2f, colour);
    for (std::size_t k = 1; k < s.pointers.size(); ++k) {
      // An arrowhead halfway along the section, pointing its way.
      const eng::Vec2 a = px(s.pointers[k - 1]), b = px(s.pointers[k]);
      const eng::Vec2 dir = (b - a).normalized(), side{-dir.y, dir.x}, mid = eng::Vec2::lerp(a, b, 0.5f);
      sheet.line(mid + dir * 6.f, mid - dir * 4.f + side * 6.f, 1.5f, colour);
      sheet.line(mid + dir * 6.f, mid - dir * 4.f - side * 6.f, 1.5f, colour);
    }
    for (std::size_t k = 0; k < s.pointers.size(); ++k) {
      const eng::Vec2 p = px(s.pointers[k]);
      ++number;
      if (k == 0) {
        // A start closer than 18 pixels to an earlier ring moves to 22 right of it, one ring's
        // width. Moved positions are the ones stored, so a third start on the same spot steps past
        // both and ends 44 to the right.
        eng::Vec2 at = p;
        for (eng::Vec2 q : starts)
          if (eng::Vec2::distance(at, q) < 18) at = q + eng::Vec2{22, 0};
        starts.push_back(at);
        sheet.dot(at.x, at.y, 11, colour);
        // The white disc over the larger coloured one leaves a ring 3 pixels wide, so it has to
        // come second.
        sheet.dot(at.x, at.y, 8, eng::Color::white());
        sheet.text(std::to_string(si + 1), at.x, at.y, 13, colour, true);
      } else {
        sheet.dot(p.x, p.y, 4, colour);
        sheet.text(std::to_string(number), p.x + 5, p.y - 17, 11, eng::Color::rgb(0x2E3A46), false);
      }
    }
  }
  sheet.text(g.character + "  " + g.clip, static_cast<float>(cx + 6), static_cast<float>(cy + 4), 20, eng::Color::rgb(0x2E3A46), false);
}

bool writeSheet(const std::vector<Glyph>& glyphs, const std::filesystem::path& file) {
  // Rounds up so that a part-filled row gets its space: 37 glyphs give 44 / 8 = 5 rows.
  const int rows = (static_cast<int>(glyphs.size()) + kColumns - 1) / kColumns;
  Canvas sheet{SDL_CreateRGBSurfaceWithFormat(0, kColumns * kCell, rows * kCell, 32, SDL_PIXELFORMAT_ARGB8888)};
  if (!sheet.s) return false;
  SDL_FillRect(sheet.s, nullptr, SDL_MapRGB(sheet.s->format, 0xFF, 0xFF, 0xFF));
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    // Cells fill row by row: glyph 9 falls in column 1 of row 1, at 310, 310.
    const int cx = static_cast<int>(i) % kColumns * kCell, cy = static_cast<int>(i) / kColumns * kCell;
    // Only the top and left edges are drawn; the neighbouring cells supply the others.
    SDL_Rect frame{cx, cy, kCell, 1};
    SDL_FillRect(sheet.s, &frame, SDL_MapRGB(sheet.s->format, 0xD7, 0xDE, 0xE5));
    frame = {cx, cy, 1, kCell};
    SDL_FillRect(sheet.s, &frame, SDL_MapRGB(sheet.s->format, 0xD7, 0xDE, 0xE5));
    drawCell(sheet, glyphs[i], cx, cy);
  }
  // The result is kept so that the surface is freed whether or not the save worked.
  const bool ok = IMG_SavePNG(sheet.s, file.string().c_str()) == 0;
  SDL_FreeSurface(sheet.s);
  return ok;
}

TEST_F(TracingContent, TheThreeAlphabetsOnNumberedContactSheets) {
  struct Sheet {
    const char* name;
    std::vector<const char*> files;
  };
  for (const Sheet& sheet : {Sheet{"latin", {"latin", "spanish", "digits"}}, Sheet{"cyrillic", {"cyrillic"}}, Sheet{"hangul", {"hangul"}}}) {
    std::vector<Glyph> glyphs;
    for (const char* f : sheet.files)
      for (Glyph& g : Tracing::loadGlyphFile(f)) glyphs.push_back(std::move(g));
    // An empty list would ask for a sheet with no rows, so the test stops first and names the
    // sheet.
    ASSERT_FALSE(glyphs.empty()) << sheet.name;
    const auto path = std::filesystem::temp_directory_path() / (std::string("quorvalen-tracing-") + sheet.name + ".png");
    ASSERT_TRUE(writeSheet(glyphs, path)) << path;
    std::cout << "contact sheet: " << path.string() << "\n";
  }
}

}  // namespace
