/*
 * Finds textures by key in a hash map and keeps the same entries in order of use through a linked
 * list threaded through them. find and insert put an entry at the newest end and stamp its frame,
 * so trim can work from the oldest end. insert, trim and clear keep bytes_ equal to the sum of the
 * entries' bytes.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <cstring>

namespace eng {
namespace {
// What an entry without a texture counts for, so failures can be let go like the rest.
constexpr std::size_t kEmptyEntryBytes = 64;
}  // namespace

Digest& Digest::add(std::string_view bytes) {
  add(static_cast<std::uint64_t>(bytes.size()));  // "ab"+"c" and "a"+"bc" differ
  for (char c : bytes) byte(static_cast<unsigned char>(c));
  return *this;
}

Digest& Digest::add(std::uint64_t v) {
  // Shifting takes the low byte first whatever the machine's byte order.
  for (int i = 0; i < 8; ++i) byte(static_cast<unsigned char>(v >> (8 * i)));
  return *this;
}

Digest& Digest::add(float v) {
  std::uint32_t bits = 0;
  // -0.f compares equal to 0.f but has other bits, which would give equal values two digests.
  if (v == 0.f) v = 0.f;  // one zero
  std::memcpy(&bits, &v, sizeof bits);
  return add(std::uint64_t{bits});
}

// The entry must be in the list: with both links null this would empty newest_ and oldest_.
void TextureCache::unlink(Entry& e) {
  (e.newer ? e.newer->older : newest_) = e.older;
  (e.older ? e.older->newer : oldest_) = e.newer;
  e.newer = e.older = nullptr;
}

void TextureCache::pushNewest(Entry& e) {
  e.older = newest_;
  e.newer = nullptr;
  if (newest_) newest_->newer = &e;
  newest_ = &e;
  if (!oldest_) oldest_ = &e;
}

TextureCache::Entry* TextureCache::find(const CacheKey& key, std::uint64_t frame) {
  auto it = map_.find(key);
  if (it == map_.end()) return nullptr;
  Entry& e = it->second;
  e.lastUsed = frame;
  if (newest_ != &e) {
    unlink(e);
    pushNewest(e);
  }
  return &e;
}

TextureCache::Entry& TextureCache::insert(const CacheKey& key, SDL_Texture* texture, int w, int h, std::uint64_t frame) {
  auto [it, fresh] = map_.try_emplace(key);
  Entry& e = it->second;
  e.key = key;
  if (!fresh) {
    // A replaced entry leaves the list and the byte total before it is counted again; passing the
    // same texture back doesn't destroy it.
    unlink(e);
    bytes_ -= e.bytes;
    if (e.texture && e.texture != texture) SDL_DestroyTexture(e.texture);
  }
  e.texture = texture;
  e.w = w;
  e.h = h;
  e.bytes = texture ? static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 : kEmptyEntryBytes;
  e.lastUsed = frame;
  bytes_ += e.bytes;
  pushNewest(e);
  return e;
}

std::size_t TextureCache::trim(std::uint64_t frame) {
  std::size_t gone = 0;
  // The list is in order of use, so once the oldest entry belongs to this frame there is nothing
  // older left to drop.
  while (bytes_ > budget_ && oldest_ && oldest_->lastUsed != frame) {
    Entry& e = *oldest_;
    unlink(e);
    bytes_ -= e.bytes;
    if (e.texture) SDL_DestroyTexture(e.texture);
    map_.erase(e.key);
    ++gone;
  }
  return gone;
}

void TextureCache::clear() {
  for (auto& [k, e] : map_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  map_.clear();
  newest_ = oldest_ = nullptr;
  bytes_ = 0;
}

}  // namespace eng
