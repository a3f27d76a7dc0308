#pragma once
// TextureCache: textures the renderer made (rasterised sprites, laid-out labels) kept under a
// key of two 64-bit words, within a budget of bytes. Past the budget the least recently used
// go first; what the frame being drawn uses is never let go, so a frame bigger than the budget
// is drawn whole and the cache shrinks again after it. Finding an entry asks nothing of the
// heap; only a new entry does.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

struct SDL_Texture;

namespace eng {

/// What a cached texture shows. Sprites pack their number, size and kind into it; labels and
/// other texts use a 128-bit digest of everything they depend on.
struct CacheKey {
  std::uint64_t hi = 0, lo = 0;
  bool operator==(const CacheKey&) const = default;
};

/// Builds a 128-bit digest from the fields of a label (two independent 64-bit hashes).
class Digest {
 public:
  Digest& add(std::string_view bytes);
  Digest& add(std::uint64_t v);
  Digest& add(float v);
  Digest& add(bool v) { return add(std::uint64_t{v}); }
  Digest& add(int v) { return add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
  CacheKey key() const { return {a_, b_}; }

 private:
  void byte(unsigned char c) {
    a_ = (a_ ^ c) * 0x100000001b3ull;  // FNV-1a
    b_ = (b_ + c + 1) * 0x9E3779B97F4A7C15ull;
    b_ ^= b_ >> 29;
  }
  std::uint64_t a_ = 0xcbf29ce484222325ull, b_ = 0x84222325cbf29ce4ull;
};

class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  ///< null: it could not be made (kept, so it is not retried every frame)
    int w = 0, h = 0;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;  ///< the frame that last used it
    CacheKey key;
    Entry* newer = nullptr;
    Entry* older = nullptr;
  };

  explicit TextureCache(std::size_t budgetBytes) : budget_(budgetBytes) {}
  ~TextureCache() { clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The entry under `key`, marked as used by `frame`; null when there is none.
  Entry* find(const CacheKey& key, std::uint64_t frame);
  /// Keeps `texture` (it owns it from now on) under `key`, used by `frame`.
  Entry& insert(const CacheKey& key, SDL_Texture* texture, int w, int h, std::uint64_t frame);
  /// Lets go of the least recently used entries until the cache fits its budget, sparing
  /// those `frame` used; answers how many went.
  std::size_t trim(std::uint64_t frame);
  /// Destroys every texture.
  void clear();

  void setBudget(std::size_t bytes) { budget_ = bytes; }
  std::size_t budget() const { return budget_; }
  /// Bytes of the textures held (4 per pixel).
  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return map_.size(); }

 private:
  struct KeyHash {
    std::size_t operator()(const CacheKey& k) const { return static_cast<std::size_t>(k.hi * 0x9E3779B97F4A7C15ull ^ k.lo); }
  };
  void unlink(Entry& e);
  void pushNewest(Entry& e);

  std::unordered_map<CacheKey, Entry, KeyHash> map_;  // nodes stay put, so entries link to each other
  Entry* newest_ = nullptr;
  Entry* oldest_ = nullptr;
  std::size_t bytes_ = 0, budget_;
};

}  // namespace eng
