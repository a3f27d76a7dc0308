// The renderer's texture caches: within their byte budget the least recently used textures go
// first, what the frame being drawn uses stays, and labels find theirs by a digest of what
// they show.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string_view>

#include "engine/render/TextureCache.h"

namespace {

/// Textures of a software renderer, made at known sizes.
class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr);
  }
  void TearDown() override {
    cache.clear();  // its textures go before their renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  SDL_Texture* texture(int w, int h) { return SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h); }
  static eng::CacheKey key(std::uint64_t n) { return {1, n}; }

  eng::TextureCache cache{3 * 16 * 16 * 4};  // three textures of 16 x 16
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
};

TEST_F(TextureCacheTest, PastItsBudgetTheLeastRecentlyUsedGoFirst) {
  for (std::uint64_t k = 1; k <= 3; ++k) cache.insert(key(k), texture(16, 16), 16, 16, k);
  EXPECT_EQ(cache.bytes(), 3u * 16 * 16 * 4);
  ASSERT_NE(cache.find(key(1), 4), nullptr);  // the oldest is used again: the second is now the oldest
  cache.insert(key(4), texture(16, 16), 16, 16, 4);
  EXPECT_EQ(cache.trim(4), 1u);
  EXPECT_EQ(cache.find(key(2), 5), nullptr);
  for (std::uint64_t k : {1, 3, 4}) EXPECT_NE(cache.find(key(k), 5), nullptr) << k;
  EXPECT_LE(cache.bytes(), cache.budget());

  // a big texture pushes out as many small ones as it needs, oldest first
  cache.insert(key(5), texture(32, 16), 32, 16, 6);
  cache.trim(6);
  EXPECT_LE(cache.bytes(), cache.budget());
  EXPECT_NE(cache.find(key(5), 7), nullptr);
  EXPECT_EQ(cache.size(), 2u);
}

TEST_F(TextureCacheTest, WhatTheFrameDrawnUsesStaysEvenPastTheBudget) {
  // a frame showing more than the budget holds is drawn whole ...
  for (std::uint64_t k = 1; k <= 5; ++k) cache.insert(key(k), texture(16, 16), 16, 16, 10);
  EXPECT_EQ(cache.trim(10), 0u);
  EXPECT_EQ(cache.size(), 5u);
  // ... and the next frame, using two of them, lets go of the others
  cache.find(key(2), 11);
  cache.find(key(4), 11);
  EXPECT_EQ(cache.trim(11), 2u);
  EXPECT_LE(cache.bytes(), cache.budget());
  EXPECT_NE(cache.find(key(2), 12), nullptr);
  EXPECT_NE(cache.find(key(4), 12), nullptr);
}

TEST_F(TextureCacheTest, AFailureIsKeptSoItIsNotTriedEveryFrameAndReplacingAnEntryKeepsTheCount) {
  eng::TextureCache::Entry& failed = cache.insert(key(1), nullptr, 16, 16, 1);
  EXPECT_EQ(failed.texture, nullptr);
  ASSERT_NE(cache.find(key(1), 2), nullptr);
  const std::size_t small = cache.bytes();
  EXPECT_LT(small, 16u * 16 * 4);
  cache.insert(key(1), texture(16, 16), 16, 16, 3);  // made at last: the failure's bytes go
  EXPECT_EQ(cache.bytes(), 16u * 16 * 4);
  EXPECT_EQ(cache.size(), 1u);
}

TEST(Digest, EveryFieldAndItsBoundariesCount) {
  auto label = [](std::string_view a, std::string_view b, float size) { return eng::Digest().add(a).add(b).add(size).key(); };
  const eng::CacheKey base = label("ab", "c", 32);
  EXPECT_EQ(base, label("ab", "c", 32));
  EXPECT_NE(base, label("a", "bc", 32));  // where one field ends matters
  EXPECT_NE(base, label("ab", "c", 33));
  EXPECT_NE(base, label("ab", "d", 32));
  EXPECT_EQ(eng::Digest().add(0.f).key(), eng::Digest().add(-0.f).key());  // one zero
}

}  // namespace
