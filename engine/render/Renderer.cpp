#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Printable.h"
#include "engine/io/WriteFile.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RotateSurface.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldPass.h"
#include "engine/render/WorldRegistry.h"

namespace eng {
namespace {

constexpr std::size_t kCacheSoftLimit = 400;
constexpr std::uint64_t kUnusedFrames = 120;
constexpr int kMaxTextureSide = 4096;

/// Rounds a scale up to the next step of an eighth of an octave, so small changes of size
/// reuse the same rasterisation.
float bucketScale(float s) {
  if (s <= 0) return 0;
  const float steps = std::ceil(std::log2(s) * 8.f - 1e-3f);
  return std::exp2(steps / 8.f);
}

}  // namespace

Renderer::Renderer(Engine& engine) : engine_(engine) {
  presenter_ = dynamic_cast<FramePresenter*>(&engine.platform());
  renderSub_ = engine.stage(Stage::Render).subscribe(this, [this] { onRender(); });
}

Renderer::~Renderer() {
  engine_.stage(Stage::Render).unsubscribe(this);
  destroyAll();
}

void Renderer::destroyAll() {
  for (auto& [k, c] : cache_) SDL_DestroyTexture(c.texture);
  for (auto& [k, c] : owned_) SDL_DestroyTexture(c.texture);
  cache_.clear();
  owned_.clear();
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr;
  scratchW_ = scratchH_ = 0;
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (frame_) SDL_FreeSurface(frame_);
  sdl_ = nullptr;
  frame_ = nullptr;
}

void Renderer::ensureFrame() {
  const ScreenSize s = engine_.platform().screenSize();
  const int w = std::max(1, s.width), h = std::max(1, s.height);
  if (frame_ && w == width_ && h == height_) return;
  destroyAll();
  width_ = w;
  height_ = h;
  frame_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (frame_) sdl_ = SDL_CreateSoftwareRenderer(frame_);
  if (!sdl_) log::error("The software renderer could not start at {}x{}: {}", w, h, SDL_GetError());
}

void Renderer::onRender() {
  if (!presenter_) return;  // headless: draw only on request
  renderNow();
  if (frame_) presenter_->present(*frame_);
}

void Renderer::renderNow() {
  ensureFrame();
  if (!sdl_) return;
  ++framesDrawn_;
  SDL_SetRenderTarget(sdl_, nullptr);
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);

  std::vector<Camera*> offscreen, onscreen;
  engine_.service<WorldRegistry>().cameras(cameras_);
  for (Camera* c : cameras_) (c->target ? offscreen : onscreen).push_back(c);
  auto byOrder = [](Camera* a, Camera* b) { return a->drawOrder < b->drawOrder; };
  std::stable_sort(offscreen.begin(), offscreen.end(), byOrder);
  std::stable_sort(onscreen.begin(), onscreen.end(), byOrder);

  for (Camera* c : offscreen) {
    SDL_Texture* t = targetOf(c->target);
    if (!t) continue;
    SDL_SetRenderTarget(sdl_, t);
    Painter p(sdl_, c->target->height());
    drawCamera(*c, p);
    c->target->drawnVersion = framesDrawn_;
  }
  SDL_SetRenderTarget(sdl_, nullptr);
  Painter screen(sdl_, height_);
  for (Camera* c : onscreen) drawCamera(*c, screen);
  for (OverlayPass* pass : std::vector<OverlayPass*>(overlays_)) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    pass->drawOverlay(screen);
  }
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_RenderFlush(sdl_);
  evict();
}

void Renderer::drawCamera(Camera& camera, Painter& painter) {
  if (camera.clear) {
    const Color b = camera.background;
    SDL_SetRenderDrawColor(sdl_, static_cast<Uint8>(clamp01(b.r) * 255), static_cast<Uint8>(clamp01(b.g) * 255),
                           static_cast<Uint8>(clamp01(b.b) * 255), static_cast<Uint8>(clamp01(b.a) * 255));
    SDL_RenderClear(sdl_);
  }
  WorldPass pass(*this, engine_, camera, painter, view_);
  pass.gather();
  pass.draw();
  view_.items.clear();  // lets go of the textures it held; the storage stays for the next camera
  view_.masks.clear();
}

Color Renderer::pixel(int x, int y) const {
  if (!frame_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame_->pixels) +
                                                           (height_ - 1 - y) * frame_->pitch);
  return unpackArgb(row[x]);
}

namespace {

// An SDL stream into memory, so a PNG is encoded whole before any of it reaches the disk (SDL's
// own file stream does not report a write that fails when it is closed).
struct MemoryStream {
  std::vector<std::uint8_t> bytes;
  std::size_t at = 0;

  static MemoryStream& of(SDL_RWops* rw) { return *static_cast<MemoryStream*>(rw->hidden.unknown.data1); }

  SDL_RWops* open() {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = this;
    rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(of(c).bytes.size()); };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
      MemoryStream& m = of(c);
      const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(m.at) : Sint64(m.bytes.size());
      if (base + offset < 0) return SDL_SetError("seek before the start of the stream");
      m.at = std::size_t(base + offset);
      return Sint64(m.at);
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t count) -> size_t {
      MemoryStream& m = of(c);
      const std::size_t n = size * count;
      if (m.at + n > m.bytes.size()) m.bytes.resize(m.at + n);
      if (n) std::memcpy(m.bytes.data() + m.at, data, n);
      m.at += n;
      return count;
    };
    rw->close = [](SDL_RWops* c) -> int {
      SDL_FreeRW(c);
      return 0;
    };
    return rw;
  }
};

}  // namespace

bool Renderer::saveScreenshot(const std::string& path) {
  renderNow();
  if (!frame_) return false;
  MemoryStream png;
  SDL_RWops* out = png.open();
  if (!out || IMG_SavePNG_RW(frame_, out, 1) != 0) {
    log::error("Screenshot '{}' could not be encoded: {}", io::printable(path), SDL_GetError());
    return false;
  }
  std::string error;
  if (!io::writeWholeFile(path, png.bytes, error)) {
    log::error("Screenshot could not be written: {}", io::printable(error));
    return false;
  }
  return true;
}

SDL_Texture* Renderer::spriteTexture(const std::string& name, float pixelWidth, float pixelHeight) {
  SpriteLibrary& lib = SpriteLibrary::shared();
  const SpriteInfo* info = lib.info(name);
  if (!info || !sdl_) return nullptr;
  // A size asked for again in a later frame gets a rasterisation of its own, so it is copied
  // pixel for pixel (the fast path of a software renderer); sizes that change every frame (a
  // growing star) share rasterisations in steps of an eighth of an octave and are scaled.
  const int ew = static_cast<int>(std::lround(pixelWidth)), eh = static_cast<int>(std::lround(pixelHeight));
  if (ew > 0 && eh > 0 && ew <= kMaxTextureSide && eh <= kMaxTextureSide) {
    const std::string exact = "sprite:" + name + "=" + std::to_string(ew) + "x" + std::to_string(eh);
    if (auto it = cache_.find(exact); it != cache_.end()) {
      it->second.lastUsed = framesDrawn_;
      return it->second.texture;
    }
    auto [seen, fresh] = sizesSeen_.try_emplace(exact, framesDrawn_);
    if (!fresh && seen->second < framesDrawn_) {
      sizesSeen_.erase(seen);
      return cached(exact, [&] { return lib.rasterise(name, ew, eh); });
    }
    seen->second = std::max(seen->second, framesDrawn_);
  }
  float s = std::max(pixelWidth / info->pixelWidth, pixelHeight / info->pixelHeight);
  s = bucketScale(std::max(s, 1.f / 64));
  int w = std::max(1, static_cast<int>(std::lround(info->pixelWidth * s)));
  int h = std::max(1, static_cast<int>(std::lround(info->pixelHeight * s)));
  if (w > kMaxTextureSide || h > kMaxTextureSide) {
    const float k = static_cast<float>(kMaxTextureSide) / std::max(w, h);
    w = std::max(1, static_cast<int>(w * k));
    h = std::max(1, static_cast<int>(h * k));
  }
  const std::string key = "sprite:" + name + "@" + std::to_string(w) + "x" + std::to_string(h);
  return cached(key, [&] { return lib.rasterise(name, w, h); });
}

SDL_Texture* Renderer::turnedSpriteTexture(const std::string& name, int width, int height, float degrees, int& outW, int& outH) {
  if (!sdl_ || width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) return nullptr;
  const float turn = std::round(degrees * 10.f) / 10.f;  // tenths of a degree
  const std::string key = fmt::format("sprite:{}={}x{}@{:.1f}", name, width, height, turn);
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.lastUsed = framesDrawn_;
    outW = it->second.w;
    outH = it->second.h;
    return it->second.texture;
  }
  auto [seen, fresh] = sizesSeen_.try_emplace(key, framesDrawn_);
  if (fresh || seen->second >= framesDrawn_) {
    seen->second = std::max(seen->second, framesDrawn_);
    return nullptr;
  }
  sizesSeen_.erase(seen);
  return cached(key, [&]() -> SDL_Surface* {
    SDL_Surface* upright = SpriteLibrary::shared().rasterise(name, width, height);
    if (!upright) return nullptr;
    SDL_Surface* turned = rotateSurface(*upright, turn);
    SDL_FreeSurface(upright);
    return turned;
  }, &outW, &outH);
}

SDL_Texture* Renderer::cached(const std::string& key, const std::function<SDL_Surface*()>& make, int* w, int* h) {
  if (!sdl_) return nullptr;
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    Cached c;
    if (SDL_Surface* s = make()) {
      c.texture = SDL_CreateTextureFromSurface(sdl_, s);
      c.w = s->w;
      c.h = s->h;
      SDL_FreeSurface(s);
      if (c.texture) {
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        ++texturesMade_;
      }
    }
    it = cache_.emplace(key, c).first;  // a failure is kept too, so it is not retried every frame
  }
  it->second.lastUsed = framesDrawn_;
  if (w) *w = it->second.w;
  if (h) *h = it->second.h;
  return it->second.texture;
}

SDL_Texture* Renderer::textureOf(const std::shared_ptr<Texture>& texture) {
  if (!texture || !sdl_) return nullptr;
  Cached& c = owned_[texture.get()];
  if (c.texture && (c.owner.expired() || c.w != texture->width() || c.h != texture->height())) {
    SDL_DestroyTexture(c.texture);
    c = {};
  }
  if (!c.texture) {
    c.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, texture->width(), texture->height());
    if (!c.texture) return nullptr;
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    c.w = texture->width();
    c.h = texture->height();
    c.owner = std::shared_ptr<void>(texture);
  }
  if (c.version != texture->version()) {
    SDL_UpdateTexture(c.texture, nullptr, texture->argb().data(), texture->width() * 4);
    c.version = texture->version();
  }
  c.lastUsed = framesDrawn_;
  return c.texture;
}

SDL_Texture* Renderer::targetOf(const std::shared_ptr<RenderTexture>& target) {
  if (!target || !sdl_) return nullptr;
  Cached& c = owned_[target.get()];
  if (c.texture && (c.owner.expired() || c.w != target->width() || c.h != target->height())) {
    SDL_DestroyTexture(c.texture);
    c = {};
  }
  if (!c.texture) {
    c.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, target->width(), target->height());
    if (!c.texture) {
      log::error("A render target of {}x{} could not be made: {}", target->width(), target->height(), SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    c.w = target->width();
    c.h = target->height();
    c.owner = std::shared_ptr<void>(target);
  }
  c.lastUsed = framesDrawn_;
  return c.texture;
}

SDL_Texture* Renderer::scratchTarget(int width, int height) {
  if (!sdl_) return nullptr;
  if (!scratch_ || scratchW_ != width || scratchH_ != height) {
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratch_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    scratchW_ = scratch_ ? width : 0;
    scratchH_ = scratch_ ? height : 0;
  }
  return scratch_;
}

std::shared_ptr<Texture> Renderer::readPixels(const std::shared_ptr<RenderTexture>& target) {
  if (!target || target->drawnVersion == 0) return nullptr;
  SDL_Texture* t = targetOf(target);
  if (!t) return nullptr;
  auto out = std::make_shared<Texture>(target->width(), target->height());
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  SDL_SetRenderTarget(sdl_, t);
  const bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->argb().data(), target->width() * 4) == 0;
  SDL_SetRenderTarget(sdl_, previous);
  if (!ok) {
    log::error("A render target of {}x{} could not be read: {}", target->width(), target->height(), SDL_GetError());
    return nullptr;
  }
  return out;
}

void Renderer::evict() {
  for (auto it = owned_.begin(); it != owned_.end();) {
    if (it->second.owner.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = owned_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(sizesSeen_, [&](const auto& kv) { return kv.second + 2 < framesDrawn_; });
  if (cache_.size() <= kCacheSoftLimit) return;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.lastUsed + kUnusedFrames < framesDrawn_) {
      SDL_DestroyTexture(it->second.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
