/*
 * Finds the font files when the shared instance is built, then turns label text into measured
 * lines and pixels. The shared work is in layout: it splits styled spans into words and blanks,
 * gives each stretch of glyphs a face, wraps at the width and measures the lines. measure adds
 * those lines up; render draws them into one surface and can tint it with a sprite. Fonts come
 * from font(), which keeps what it opens until the destructor, so callers must not close them.
 */
#include "engine/ui/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Utf8.h"

namespace eng {
namespace {

/// A font file: the usual Debian path, else what fontconfig answers for the family (only when
/// that is the family asked for, not a stand-in).
std::string findFont(const char* debianPath, const char* pattern) {
  // The error_code overload makes a path that cannot be examined count as absent instead of
  // throwing.
  std::error_code ec;
  if (std::filesystem::exists(debianPath, ec)) return debianPath;
  // the patterns are our own constants, never outside input
  const std::string cmd = std::string("fc-match -f '%{family}\\n%{file}' '") + pattern + "' 2>/dev/null";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  // fc-match always answers with something; a face of another family is no match.
  const std::string_view asked(pattern);
  // Only the part before the colon names the family: "Andika:bold" is compared as "Andika".
  const std::string family(asked.substr(0, asked.find(':')));
  const std::size_t newline = out.find('\n');
  // The output is the family, a newline, then the path. If the command could not run, there is no
  // newline and the result is empty.
  if (newline == std::string::npos || out.substr(0, newline).find(family) == std::string::npos) return {};
  // The format puts nothing after the path, so the rest of the output is the path with no line end
  // to strip.
  const std::string file = out.substr(newline + 1);
  if (!file.empty() && std::filesystem::exists(file, ec)) return file;
  return {};
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0; }

}  // namespace

Fonts& Fonts::shared() {
  static Fonts fonts;
  return fonts;
}

Fonts::Fonts() {
  if (TTF_Init() != 0) {
    log::error("The font library could not start: {}", TTF_GetError());
    return;
  }
  // Set only after a successful start, so the destructor shuts down the library only if it was
  // started here.
  ttfReady_ = true;
  // The one font table. A run of glyphs takes the first face that has them: Andika, drawn for
  // children learning to read (a single-storey a, a tailed l, distinct I l 1), for Latin and
  // Cyrillic; NanumSquareRound for Hangul, round like Andika; DejaVu Sans for any sign the two
  // lack.
  struct Want {
    const char* name;
    const char* package;
    std::vector<std::pair<const char*, const char*>> regular, bold;  // (Debian path, fontconfig family), best first
  };
  static const Want kWanted[] = {
      {"Andika", "fonts-sil-andika",
       {{"/usr/share/fonts/truetype/andika/Andika-Regular.ttf", "Andika"}},
       {{"/usr/share/fonts/truetype/andika/Andika-Bold.ttf", "Andika:bold"}}},
      {"NanumSquareRound", "fonts-nanum and fonts-nanum-extra",
       {{"/usr/share/fonts/truetype/nanum/NanumSquareRoundR.ttf", "NanumSquareRound"}},
       {{"/usr/share/fonts/truetype/nanum/NanumSquareRoundEB.ttf", "NanumSquareRound:extrabold"},
        {"/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf", "NanumSquareRound:bold"}}},
      {"DejaVu Sans", "fonts-dejavu-core",
       {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans"}},
       {{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans:bold"}}},
  };
  auto first = [](const std::vector<std::pair<const char*, const char*>>& choices) {
    for (const auto& [path, family] : choices)
      if (std::string found = findFont(path, family); !found.empty()) return found;
    return std::string();
  };
  for (const Want& w : kWanted) {
    Face f{first(w.regular), first(w.bold)};
    // A face without a regular file is left out, so face indexes count the faces found, not the
    // rows of the table. A missing bold file falls back to the regular one.
    if (f.regular.empty()) {
      log::error("Font '{}' not found (install {})", w.name, w.package);
      continue;
    }
    if (f.bold.empty()) f.bold = f.regular;
    faces_.push_back(f);
  }
}

Fonts::~Fonts() {
  // Fonts are closed before TTF_Quit, because they belong to the library it shuts down.
  for (auto& [k, f] : open_) TTF_CloseFont(f);
  open_.clear();
  if (ttfReady_) TTF_Quit();
}

TTF_Font* Fonts::font(int face, int pixels, bool bold, bool italic) {
  if (faces_.empty()) return nullptr;
  // Clamping comes before the key is made, so out-of-range requests share an entry: sizes 1200 and
  // 1000 both open at 1000.
  face = std::clamp(face, 0, faceCount() - 1);
  pixels = std::clamp(pixels, 1, 1000);
  const auto key = std::make_tuple(face, pixels, bold, italic);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const Face& f = faces_[static_cast<std::size_t>(face)];
  TTF_Font* font = TTF_OpenFont((bold ? f.bold : f.regular).c_str(), pixels);
  if (!font) {
    log::error("Font '{}' could not be opened: {}", bold ? f.bold : f.regular, TTF_GetError());
  } else {
    if (italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
  }
  // A failed open is stored as null too, so it is logged once and not tried again. Callers have to
  // check for null.
  open_[key] = font;
  return font;
}

int Fonts::faceFor(char32_t cp) {
  for (int i = 0; i < faceCount(); ++i) {
    // Which glyphs a face has does not depend on the size, so one fixed size keeps this check to a
    // single open font per face.
    TTF_Font* f = font(i, 16, false, false);
    if (f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) return i;
  }
  return 0;
}

std::u32string Fonts::missingGlyphs(std::string_view text) {
  std::u32string missing;
  for (char32_t cp : utf8::decode(text)) {
    if (cp < 0x20 || isSpace(cp)) continue;
    bool found = false;
    for (int i = 0; i < faceCount() && !found; ++i) {
      TTF_Font* f = font(i, 16, false, false);
      found = f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp));
    }
    // Repeats are kept: a code point that is missing twice in the text is listed twice.
    if (!found) missing.push_back(cp);
  }
  return missing;
}

std::vector<Fonts::Line> Fonts::layout(const LabelSpec& spec) {
  // Starts with one line so that lines.back() is valid from the first token on, even for an empty
  // text.
  std::vector<Line> lines(1);
  if (faces_.empty()) return {};
  auto px = [](const TextStyle& s) { return std::max(1, static_cast<int>(std::lround(s.size))); };
  auto width = [&](const Run& r) {
    int w = 0, h = 0;
    if (TTF_Font* f = font(r.face, px(r.style), r.style.bold, r.style.italic)) TTF_SizeUTF8(f, r.utf8.c_str(), &w, &h);
    return w;
  };
  // words with the runs of faces inside them
  struct Token { std::vector<Run> runs; int width = 0; bool space = false, newline = false; };
  std::vector<Token> tokens;
  for (const TextSpan& span : parseRichText(spec.text, spec.style, spec.rich)) {
    Token cur;
    std::u32string runText;
    int runFace = -1;
    auto endRun = [&] {
      // Safe to call with nothing pending, which lets endToken and a change of face call it
      // freely.
      if (runText.empty()) return;
      Run r{utf8::encode(runText), span.style, runFace < 0 ? 0 : runFace, 0};
      r.width = width(r);
      cur.width += r.width;
      cur.runs.push_back(std::move(r));
      runText.clear();
    };
    auto endToken = [&] {
      endRun();
      if (!cur.runs.empty() || cur.newline) tokens.push_back(std::move(cur));
      // The moved-from token is reset before reuse. Clearing runFace makes the next token search
      // the faces from the top.
      cur = {};
      runFace = -1;
    };
    for (char32_t cp : span.text) {
      if (cp == U'\r') continue;
      if (cp == U'\n') {
        // The word before the break is closed first; the second endToken then pushes an empty
        // token that carries only the newline flag.
        endToken();
        cur.newline = true;
        endToken();
        continue;
      }
      const bool sp = isSpace(cp);
      // Pending text is checked as well as finished runs, because the first run of a token is not
      // in cur.runs until endRun.
      if (sp != cur.space && (!cur.runs.empty() || !runText.empty())) endToken();
      cur.space = sp;
      int face = runFace;
      TTF_Font* probe = face < 0 ? nullptr : font(face, 16, false, false);
      // The current face is kept while it has the glyph, and blanks never force a change, so a
      // word is not cut into needless runs. Otherwise the faces are searched in table order.
      if (!probe || !(sp || TTF_GlyphIsProvided32(probe, static_cast<Uint32>(cp)))) face = faceFor(cp);
      if (face != runFace) {
        endRun();
        runFace = face;
      }
      runText.push_back(cp);
    }
    // A token ends with its span, since each of its runs takes that span's style.
    endToken();
  }
  // lines, wrapped at spaces
  for (Token& t : tokens) {
    Line& line = lines.back();
    if (t.newline) {
      lines.emplace_back();
      continue;
    }
    if (t.space && line.runs.empty() && lines.size() > 1 && spec.wrapWidth > 0) continue;  // no space opens a wrapped line
    // With a wrap width of 100, a line at 70 and a word of 40 make 110, so the word moves down. A
    // word wider than the limit is not split: on an empty line it is placed as it is.
    if (!t.space && spec.wrapWidth > 0 && line.width > 0 && line.width + t.width > spec.wrapWidth) {
      // Blanks left at the end of the wrapped line are dropped, so they do not shift centred or
      // right-aligned text.
      while (!line.runs.empty() && std::all_of(line.runs.back().utf8.begin(), line.runs.back().utf8.end(), [](char c) { return c == ' '; })) {
        line.width -= line.runs.back().width;
        line.runs.pop_back();
      }
      lines.emplace_back();
    }
    // Fetched again because emplace_back may have moved the lines, leaving the earlier reference
    // dangling.
    Line& target = lines.back();
    for (Run& r : t.runs) {
      target.width += r.width;
      target.runs.push_back(std::move(r));
    }
  }
  // merge neighbours of one face and style, then measure the lines
  for (Line& line : lines) {
    std::vector<Run> merged;
    for (Run& r : line.runs) {
      if (!merged.empty() && merged.back().face == r.face && merged.back().style == r.style) merged.back().utf8 += r.utf8;
      else merged.push_back(std::move(r));
    }
    line.runs = std::move(merged);
    line.width = 0;
    for (Run& r : line.runs) {
      // Measured again after merging, since kerning can make the joined text differ from the sum
      // of its parts.
      r.width = width(r);
      line.width += r.width;
      if (TTF_Font* f = font(r.face, px(r.style), r.style.bold, r.style.italic)) {
        line.ascent = std::max(line.ascent, TTF_FontAscent(f));
        line.height = std::max(line.height, TTF_FontLineSkip(f));
      }
    }
    // A blank line has no run to measure, so it takes its height from the base style in the first
    // face.
    if (line.runs.empty())
      if (TTF_Font* f = font(0, px(spec.style), false, false)) {
        line.ascent = TTF_FontAscent(f);
        line.height = TTF_FontLineSkip(f);
      }
  }
  return lines;
}

Vec2 Fonts::measure(const LabelSpec& spec) {
  std::vector<Line> lines = layout(spec);
  float w = 0, h = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    w = std::max(w, static_cast<float>(lines[i].width));
    // Spacing applies between lines, not after the last: three lines of height 20 at spacing 1.5
    // take 30 + 30 + 20 = 80. render must use the same sum.
    h += i + 1 < lines.size() ? lines[i].height * spec.lineSpacing : lines[i].height;
  }
  return {w, h};
}

SDL_Surface* Fonts::render(const LabelSpec& spec) {
  std::vector<Line> lines = layout(spec);
  int w = 0;
  float h = 0;
  bool any = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    w = std::max(w, lines[i].width);
    h += i + 1 < lines.size() ? lines[i].height * spec.lineSpacing : lines[i].height;
    any = any || !lines[i].runs.empty();
  }
  if (!any || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, static_cast<int>(std::ceil(h)), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  float y = 0;
  for (const Line& line : lines) {
    // Lines are aligned within the widest line, not the wrap width: in a label 100 wide, a line of
    // 60 starts at 20 when centred and at 40 when right-aligned.
    int x = spec.align == TextAlign::Left ? 0 : spec.align == TextAlign::Center ? (w - line.width) / 2 : w - line.width;
    for (const Run& r : line.runs) {
      // The size must be rounded as in layout, or the glyphs would not match the measured widths.
      TTF_Font* f = font(r.face, std::max(1, static_cast<int>(std::lround(r.style.size))), r.style.bold, r.style.italic);
      if (!f) continue;
      auto ch = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255)); };
      const SDL_Color c{ch(r.style.color.r), ch(r.style.color.g), ch(r.style.color.b), ch(r.style.color.a)};
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, r.utf8.c_str(), c)) {
        // Copies colour and alpha as they are; blending onto the transparent surface would alter
        // them.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        // Puts all runs on one baseline: with a line ascent of 30, a font whose ascent is 22 is
        // drawn 8 pixels lower.
        SDL_Rect at{x, static_cast<int>(std::lround(y)) + line.ascent - TTF_FontAscent(f), s->w, s->h};
        SDL_BlitSurface(s, nullptr, out, &at);
        SDL_FreeSurface(s);
      }
      x += r.width;
    }
    y += line.height * spec.lineSpacing;
  }
  if (!spec.faceSprite.empty()) {
    if (SDL_Surface* face = SpriteLibrary::shared().rasterise(spec.faceSprite, out->w, out->h)) {
      // Both surfaces need the same 32-bit layout, because the loop below reads their pixels as
      // plain integers.
      SDL_Surface* f = SDL_ConvertSurfaceFormat(face, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(face);
      // The rasteriser keeps the sprite's proportions; stretch the face over the whole label so
      // a label wider than its face is tinted to its last glyph.
      if (f && (f->w != out->w || f->h != out->h)) {
        SDL_Surface* fit = SDL_CreateRGBSurfaceWithFormat(0, out->w, out->h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (fit) {
          SDL_SetSurfaceBlendMode(f, SDL_BLENDMODE_NONE);
          SDL_BlitScaled(f, nullptr, fit, nullptr);
        }
        SDL_FreeSurface(f);
        // If the stretched surface could not be made, f becomes null and the label is returned
        // untinted.
        f = fit;
      }
      if (f) {
        const int fw = std::min(f->w, out->w), fh = std::min(f->h, out->h);
        for (int yy = 0; yy < fh; ++yy) {
          // Pitch is in bytes and may include padding, so the row is found on a byte pointer
          // before the cast.
          auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + yy * out->pitch);
          const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(f->pixels) + yy * f->pitch);
          for (int xx = 0; xx < fw; ++xx) {
            const std::uint32_t d = dst[xx], s = src[xx];
            // Multiplies two channels in 0..255 with rounding: 200 by 128 gives 25727 / 255 = 100,
            // and 255 leaves a channel unchanged.
            auto mul = [](std::uint32_t a, std::uint32_t b) { return (a * b + 127) / 255; };
            // The label keeps its own alpha, so glyph edges stay smooth; the sprite's alpha is
            // ignored.
            dst[xx] = (d & 0xff000000u) | mul((d >> 16) & 0xff, (s >> 16) & 0xff) << 16 |
                      mul((d >> 8) & 0xff, (s >> 8) & 0xff) << 8 | mul(d & 0xff, s & 0xff);
          }
        }
        SDL_FreeSurface(f);
      }
    }
  }
  return out;
}

}  // namespace eng
