/*
 * Keeps SVG texts by name and turns them into ARGB surfaces of the size asked for. A text comes
 * from an asset file at the first request for its name, or from the game through defineSvg; both
 * ways measure it once and store the outcome in its entry. Ids are positions in byId_, which
 * points at the entries, so lookups by id skip the name search and never load anything. Entries
 * must therefore stay where they are and keep their order.
 */
#include "engine/render/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace eng {

SpriteLibrary& SpriteLibrary::shared() {
  static SpriteLibrary lib;
  return lib;
}

// A new entry takes the next free index (the third gets 2) and borrows its name from the map's
// key; a known name gets its existing entry back, id unchanged.
SpriteLibrary::Entry& SpriteLibrary::add(std::string_view name) {
  auto [it, fresh] = entries_.try_emplace(std::string(name));
  Entry& e = it->second;
  if (fresh) {
    e.id.index = static_cast<std::int32_t>(byId_.size());
    e.name = &it->first;
    byId_.push_back(&e);
  }
  return e;
}

// The entry is made before the file is looked for, so a missing or unreadable sprite is searched
// for and logged once, and still has an id.
SpriteLibrary::Entry& SpriteLibrary::load(std::string_view name) {
  auto it = entries_.find(name);
  if (it != entries_.end()) return it->second;
  Entry& e = add(name);
  const std::string rel = "art/" + std::string(name) + ".svg";
  auto path = resources::find(rel);
  if (!path) {
    log::error("Sprite '{}' not found (looked for assets/{})", name, rel);
    return e;
  }
  std::ifstream in(*path, std::ios::binary);
  e.svg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!measure(e)) log::error("Sprite '{}' ({}) is not a readable SVG with a size: {}", name, path->string(), SDL_GetError());
  return e;
}

// Loading at 0x0 asks for the drawing's own size; the surface is made only to read that size and
// is freed at once.
bool SpriteLibrary::measure(Entry& e) {
  SDL_RWops* rw = e.svg.empty() ? nullptr : SDL_RWFromConstMem(e.svg.data(), static_cast<int>(e.svg.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, 0, 0) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!s) return e.ok = false;
  e.info = {s->w, s->h};
  SDL_FreeSurface(s);
  return e.ok = e.info.pixelWidth > 0 && e.info.pixelHeight > 0;
}

std::string SpriteLibrary::defineSvg(std::string_view prefix, std::string svg) {
  // FNV-1a over the text: a stable digest, the same in every run.
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : svg) h = (h ^ c) * 1099511628211ull;
  const std::string name = fmt::format("{}{:016x}", prefix, h);
  // The same text under the same prefix gives the same name, so it is stored once. A text refused
  // earlier keeps its entry and yields an empty name again, this time without a log line.
  if (auto it = entries_.find(name); it != entries_.end()) {
    if (std::string_view(it->second.svg.data(), it->second.svg.size()) == svg) return it->second.ok ? name : std::string();
    log::error("Sprite '{}': two different pictures share this digest; the second is left out", name);
    return {};
  }
  Entry& e = add(name);
  e.svg.assign(svg.begin(), svg.end());
  // A document cut short is refused before the rasteriser sees it (it leaks on some of them).
  const std::string_view text(svg);
  const std::size_t end = text.find_last_not_of(" \t\r\n");
  // The last six characters before trailing blanks must be the closing tag: in "<svg></svg>" plus
  // a newline, end is 10 and the piece starts at 5. The test end >= 5 keeps that subtraction from
  // wrapping round.
  const bool whole = text.find("<svg") != std::string_view::npos && end != std::string_view::npos && end >= 5 &&
                     text.substr(end - 5, 6) == "</svg>";
  if (!whole || !measure(e)) {
    log::error("Sprite '{}' made at run time is not a readable SVG with a size", name);
    return {};
  }
  return name;
}

const SpriteInfo* SpriteLibrary::info(std::string_view name) {
  Entry& e = load(name);
  return e.ok ? &e.info : nullptr;
}

// An empty name gets the default id and leaves no entry behind.
SpriteId SpriteLibrary::id(std::string_view name) {
  if (name.empty()) return {};
  return load(name).id;
}

const SpriteInfo* SpriteLibrary::info(SpriteId id) const {
  if (id.index < 0 || static_cast<std::size_t>(id.index) >= byId_.size()) return nullptr;
  const Entry& e = *byId_[static_cast<std::size_t>(id.index)];
  return e.ok ? &e.info : nullptr;
}

const std::string& SpriteLibrary::name(SpriteId id) const {
  static const std::string none;
  if (id.index < 0 || static_cast<std::size_t>(id.index) >= byId_.size()) return none;
  return *byId_[static_cast<std::size_t>(id.index)]->name;
}

SDL_Surface* SpriteLibrary::rasterise(std::string_view name, int width, int height) { return rasterise(load(name), width, height); }

SDL_Surface* SpriteLibrary::rasterise(SpriteId id, int width, int height) {
  if (id.index < 0 || static_cast<std::size_t>(id.index) >= byId_.size()) return nullptr;
  return rasterise(*byId_[static_cast<std::size_t>(id.index)], width, height);
}

// Every rasterisation ends up here. The caller owns the surface returned; null means a sprite
// without a usable size, a size of zero or less, or a failure in SDL.
SDL_Surface* SpriteLibrary::rasterise(Entry& e, int width, int height) {
  const std::string_view name = e.name ? std::string_view(*e.name) : std::string_view();
  if (!e.ok || width <= 0 || height <= 0) return nullptr;
  // the SVG rasteriser keeps the drawing's proportions; other shapes are stretched after
  const float scale = std::max(static_cast<float>(width) / e.info.pixelWidth, static_cast<float>(height) / e.info.pixelHeight);
  const int rw_ = std::max(1, static_cast<int>(std::lround(e.info.pixelWidth * scale)));
  const int rh_ = std::max(1, static_cast<int>(std::lround(e.info.pixelHeight * scale)));
  SDL_RWops* rw = SDL_RWFromConstMem(e.svg.data(), static_cast<int>(e.svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, rw_, rh_);
  SDL_RWclose(rw);
  if (!raw) {
    log::error("Sprite '{}' could not be rasterised at {}x{}: {}", name, width, height, SDL_GetError());
    return nullptr;
  }
  ++rasterisations_;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s || (s->w == width && s->h == height)) return s;
  SDL_Surface* fit = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (fit) {
    // Without blending the scaled copy carries alpha over as it is, instead of mixing the colours
    // into the clear surface.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(s, nullptr, fit, nullptr);
  }
  SDL_FreeSurface(s);
  return fit;
}

}  // namespace eng
