#pragma once
// Which letters a child traces in each language: assets/levels/Tracing/alphabets.txt names, per
// language code, the glyph files of its alphabet (Russian traces Cyrillic, Korean Hangul, the
// others Latin, Spanish with Ñ). The glyphs are read, laid out and checked here.
#include <string>
#include <string_view>
#include <vector>

#include "games/Tracing/Glyph.h"

namespace Tracing {

/// The folder of the letter data under the assets.
inline constexpr std::string_view kLevelFolder = "levels/Tracing/";

/// The glyph files (names without ".txt") a language traces, from alphabets.txt; the line "*"
/// serves a language with no line of its own. Empty (logged) when nothing fits.
std::vector<std::string> alphabetFiles(std::string_view language);

/// Every valid glyph of one glyph file (broken ones are logged and left out).
std::vector<Glyph> loadGlyphFile(std::string_view name);

/// The glyphs a language traces, in file order; a character written in two of its files is
/// kept once.
std::vector<Glyph> loadAlphabet(std::string_view language);

}  // namespace Tracing
