#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Printable.h"
#include "engine/io/WriteFile.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RotateSurface.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldPass.h"
#include "engine/render/WorldRegistry.h"

namespace eng {
namespace {

// What the caches may hold. Sprites: three screens' worth of pixels at the frame's size, so a
// busy screen and the one after it fit (12 MiB at 1334 x 750, 47 MiB at 2560 x 1600); a frame
// that needs more keeps what it uses and the cache shrinks back after it.
constexpr std::size_t kSpriteScreens = 3;
constexpr std::size_t kSpriteBudgetMin = 8u << 20;
constexpr std::size_t kSpriteBudgetMax = 48u << 20;
constexpr std::size_t kLabelBudget = 8u << 20;
constexpr int kMaxTextureSide = 4096;
// On the GPU, the frames a sprite's size must hold before it gets a rasterisation of its own.
constexpr std::uint64_t kSteadyFramesGpu = 30;

/// Rounds a scale up to the next step of an eighth of an octave, so small changes of size
/// reuse the same rasterisation.
float bucketScale(float s) {
  if (s <= 0) return 0;
  const float steps = std::ceil(std::log2(s) * 8.f - 1e-3f);
  return std::exp2(steps / 8.f);
}

/// The kinds of sprite textures, in the top byte of their keys.
enum SpriteKind : std::uint64_t { Exact = 1, Bucket = 2, Turned = 3, MaskShape = 4 };

CacheKey spriteKey(SpriteKind kind, SpriteId sprite, int w, int h, int extra = 0) {
  return {kind << 56 | static_cast<std::uint32_t>(sprite.index),
          static_cast<std::uint64_t>(w) << 40 | static_cast<std::uint64_t>(h) << 16 | static_cast<std::uint16_t>(extra)};
}

/// Keeps the insertion order of equal keys (a few cameras: no buffer needed).
void sortByDrawOrder(std::vector<Camera*>& cams) {
  for (std::size_t i = 1; i < cams.size(); ++i)
    for (std::size_t j = i; j > 0 && cams[j]->drawOrder < cams[j - 1]->drawOrder; --j) std::swap(cams[j], cams[j - 1]);
}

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

std::size_t Renderer::spriteBudgetFor(int width, int height) {
  const std::size_t screen = static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4;
  return std::clamp(kSpriteScreens * screen, kSpriteBudgetMin, kSpriteBudgetMax);
}

Renderer::Renderer(Engine& engine) : engine_(engine), sprites_(kSpriteBudgetMin), texts_(kLabelBudget) {
  presenter_ = dynamic_cast<FramePresenter*>(&engine.platform());
  if (presenter_) device_ = presenter_->gpu();
  renderSub_ = engine.stage(Stage::Render).subscribe(this, [this] { onRender(); });
}

Renderer::~Renderer() {
  engine_.stage(Stage::Render).unsubscribe(this);
  destroyAll();
}

void Renderer::drawOn(GpuDevice* device) {
  if (device == device_) return;
  destroyAll();
  device_ = device;
}

void Renderer::destroyAll() {
  sprites_.clear();
  texts_.clear();
  for (auto& [k, c] : owned_) SDL_DestroyTexture(c.texture);
  owned_.clear();
  sizesSeen_.clear();
  player_.reset();
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr;
  scratchW_ = scratchH_ = 0;
  if (canvas_) SDL_DestroyTexture(canvas_);
  canvas_ = nullptr;
  if (software_) SDL_DestroyRenderer(software_);
  if (frame_) SDL_FreeSurface(frame_);
  software_ = nullptr;
  sdl_ = nullptr;
  frame_ = nullptr;
  width_ = height_ = 0;
  playedValid_ = windowCurrent_ = false;
  fresh_.clear();
  list_.clear();
  played_.clear();
}

bool Renderer::ensureTarget() {
  const ScreenSize s = engine_.platform().screenSize();
  const int w = std::max(1, s.width), h = std::max(1, s.height);
  if (device_) {
    // the GPU's textures do not depend on the frame's size: only the read-back copy does
    sdl_ = device_->renderer();
    if (w != width_ || h != height_) {
      if (!budgetsSet_) sprites_.setBudget(spriteBudgetFor(w, h));
      if (frame_) SDL_FreeSurface(frame_);
      frame_ = nullptr;
      width_ = w;
      height_ = h;
      playedValid_ = windowCurrent_ = false;
    }
    return sdl_ != nullptr;
  }
  if (software_ && w == width_ && h == height_) return true;
  destroyAll();  // a software renderer's textures belong to the surface it draws
  width_ = w;
  height_ = h;
  if (!budgetsSet_) sprites_.setBudget(spriteBudgetFor(w, h));
  frame_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (frame_) software_ = SDL_CreateSoftwareRenderer(frame_);
  if (!software_) log::error("The software renderer could not start at {}x{}: {}", w, h, SDL_GetError());
  sdl_ = software_;
  return sdl_ != nullptr;
}

void Renderer::onRender() {
  if (!presenter_) return;  // headless: draw only on request
  renderFrame();
}

bool Renderer::renderFrame() {
  if (!record()) return false;
  const bool redraw = presenter_ && presenter_->takeRedraw();
  bool drew = true;
  if (!playedValid_ || fresh_.size() > 512) {
    playWhole();
  } else if (device_) {
    damage_.find(played_, list_, fresh_, width_, height_);
    if (damage_.whole()) playWhole();
    else if (!damage_.none()) playDamage();
    else drew = false;
  } else if (fresh_.empty() && list_ == played_) {
    drew = false;
  } else {
    playWhole();
  }
  std::swap(list_, played_);  // what the frame holds now (when nothing was drawn, the same)
  playedValid_ = true;
  if (!drew && windowCurrent_ && !redraw) {
    ++framesUnchanged_;
    return false;
  }
  show();
  return true;
}

void Renderer::renderNow() {
  if (!record()) return;
  playWhole();
  std::swap(list_, played_);
  playedValid_ = true;
  windowCurrent_ = false;  // the window still shows an earlier frame
}

void Renderer::fresh(SDL_Texture* texture) {
  if (texture && std::find(fresh_.begin(), fresh_.end(), texture) == fresh_.end()) fresh_.push_back(texture);
}

bool Renderer::ensureCanvas() {
  int w = 0, h = 0;
  if (canvas_ && SDL_QueryTexture(canvas_, nullptr, nullptr, &w, &h) == 0 && w == width_ && h == height_) return true;
  if (canvas_) SDL_DestroyTexture(canvas_);
  canvas_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (!canvas_) {
    log::error("The frame's canvas of {}x{} could not be made: {}", width_, height_, SDL_GetError());
    return false;
  }
  SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
  playedValid_ = false;
  return true;
}

void Renderer::playWhole() {
  PlayOptions o;
  o.sdl = sdl_;
  o.gpu = device_ != nullptr;
  o.width = width_;
  o.height = height_;
  if (device_) {
    if (!ensureCanvas()) return;
    o.frame = canvas_;
  }
  SDL_SetRenderTarget(sdl_, o.frame);
  player_.play(list_, o);
  SDL_RenderFlush(sdl_);
  fresh_.clear();
  lastDamage_ = 1;
  readBackDue_ = device_ != nullptr;
}

void Renderer::playDamage() {
  PlayOptions o;
  o.sdl = sdl_;
  o.gpu = true;
  o.frame = canvas_;
  o.width = width_;
  o.height = height_;
  // render targets that changed, whole, then the frame inside each damaged rectangle
  for (const DrawSection& s : damage_.sections())
    if (s.target && s.changed) player_.play(list_, s.begin, s.end, s.target, o);
  for (const DamageRect& r : damage_.rects()) {
    o.clip = &r;
    for (const DrawSection& s : damage_.sections())
      if (!s.target) player_.play(list_, s.begin, s.end, nullptr, o);
  }
  SDL_RenderFlush(sdl_);
  fresh_.clear();
  lastDamage_ = damage_.share();
  readBackDue_ = true;
}

void Renderer::show() {
  if (device_) {
    if (!canvas_) return;
    auto copyCanvas = [this] {
      const GpuDevice::Box b = device_->frameBox();
      SDL_SetRenderTarget(sdl_, nullptr);
      SDL_RenderSetViewport(sdl_, nullptr);
      SDL_RenderSetClipRect(sdl_, nullptr);
      int ow = 0, oh = 0;
      SDL_GetRendererOutputSize(sdl_, &ow, &oh);
      if (b.x > 0 || b.y > 0 || b.w < ow || b.h < oh) {
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);  // the bars around the frame
      }
      const SDL_Rect dst{b.x, b.y, b.w, b.h};
      SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(sdl_, canvas_, nullptr, &dst);
    };
    copyCanvas();
    if (device_->presentFrame()) {  // the window appeared with this frame: once more, now it shows
      copyCanvas();
      device_->presentFrame();
    }
  } else if (presenter_ && frame_) {
    presenter_->present(*frame_);
  }
  windowCurrent_ = true;
  ++framesShown_;
}

bool Renderer::record() {
  if (!ensureTarget()) return false;
  ++framesDrawn_;
  list_.clear();
  Painter painter(list_, device_ != nullptr, height_, sdl_);
  painter.clear(Color::rgb(0x000000));

  engine_.service<WorldRegistry>().cameras(cameras_);
  offscreen_.clear();
  onscreen_.clear();
  for (Camera* c : cameras_) (c->target ? offscreen_ : onscreen_).push_back(c);
  sortByDrawOrder(offscreen_);
  sortByDrawOrder(onscreen_);
  for (Camera* c : offscreen_) {
    SDL_Texture* t = targetOf(c->target);
    if (!t) continue;
    painter.setTarget(t, c->target->height());
    drawCamera(*c, painter);
    c->target->drawnVersion = framesDrawn_;
  }
  painter.setTarget(nullptr, height_);
  for (Camera* c : onscreen_) drawCamera(*c, painter);
  overlaysNow_ = overlays_;  // a pass may add or remove passes
  for (OverlayPass* pass : overlaysNow_) {
    painter.setClip(nullptr);
    pass->drawOverlay(painter);
  }
  painter.setClip(nullptr);
  evict();
  return true;
}

void Renderer::drawCamera(Camera& camera, Painter& painter) {
  if (camera.clear) painter.clear(camera.background);
  WorldPass pass(*this, engine_, camera, painter, view_);
  pass.gather();
  pass.draw();
  view_.items.clear();  // lets go of the textures it held; the storage stays for the next camera
  view_.masks.clear();
}

void Renderer::readBack() const {
  if (!readBackDue_ || !sdl_ || !canvas_) return;
  readBackDue_ = false;
  if (!frame_) frame_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!frame_) return;
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  SDL_SetRenderTarget(sdl_, canvas_);
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame_->pixels, frame_->pitch) != 0)
    log::error("The frame could not be read back: {}", SDL_GetError());
  SDL_SetRenderTarget(sdl_, previous);
}

const SDL_Surface* Renderer::frame() const {
  readBack();
  return frame_;
}

Color Renderer::pixel(int x, int y) const {
  readBack();
  if (!frame_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame_->pixels) +
                                                           (height_ - 1 - y) * frame_->pitch);
  return unpackArgb(row[x]);
}

bool Renderer::saveScreenshot(const std::string& path) {
  renderNow();
  const SDL_Surface* shot = frame();
  if (!shot) return false;
  MemoryStream png;
  SDL_RWops* out = png.open();
  if (!out || IMG_SavePNG_RW(const_cast<SDL_Surface*>(shot), out, 1) != 0) {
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

TextureCache::Entry* Renderer::keep(TextureCache& cache, const CacheKey& key, SDL_Surface* made) {
  SDL_Texture* t = nullptr;
  int w = 0, h = 0;
  if (made) {
    if (sdl_) t = SDL_CreateTextureFromSurface(sdl_, made);
    w = made->w;
    h = made->h;
    SDL_FreeSurface(made);
    if (t) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      if (device_) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      ++texturesMade_;
      fresh(t);
    }
  }
  return &cache.insert(key, t, w, h, framesDrawn_);  // a failure is kept too, so it is not retried every frame
}

SDL_Texture* Renderer::spriteTexture(const std::string& name, float pixelWidth, float pixelHeight) {
  return spriteTexture(SpriteLibrary::shared().id(name), pixelWidth, pixelHeight);
}

SDL_Texture* Renderer::spriteTexture(SpriteId sprite, float pixelWidth, float pixelHeight) {
  SpriteLibrary& lib = SpriteLibrary::shared();
  const SpriteInfo* info = lib.info(sprite);
  if (!info || !sdl_) return nullptr;
  // A size asked for again in a later frame gets a rasterisation of its own, so it is drawn
  // pixel for pixel; sizes that change every frame (a growing star) share rasterisations in
  // steps of an eighth of an octave and are scaled.
  const int ew = static_cast<int>(std::lround(pixelWidth)), eh = static_cast<int>(std::lround(pixelHeight));
  if (ew > 0 && eh > 0 && ew <= kMaxTextureSide && eh <= kMaxTextureSide) {
    const CacheKey exact = spriteKey(Exact, sprite, ew, eh);
    if (TextureCache::Entry* e = sprites_.find(exact, framesDrawn_)) return e->texture;
    if (steadySize(exact)) return keep(sprites_, exact, lib.rasterise(sprite, ew, eh))->texture;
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
  const CacheKey key = spriteKey(Bucket, sprite, w, h);
  if (TextureCache::Entry* e = sprites_.find(key, framesDrawn_)) return e->texture;
  return keep(sprites_, key, lib.rasterise(sprite, w, h))->texture;
}

SDL_Texture* Renderer::turnedSpriteTexture(const std::string& name, int width, int height, float degrees, int& outW, int& outH) {
  return turnedSpriteTexture(SpriteLibrary::shared().id(name), width, height, degrees, outW, outH);
}

SDL_Texture* Renderer::turnedSpriteTexture(SpriteId sprite, int width, int height, float degrees, int& outW, int& outH) {
  if (!sdl_ || width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) return nullptr;
  const float turn = std::round(degrees * 10.f) / 10.f;  // tenths of a degree
  const int tenths = static_cast<int>(std::lround(std::fmod(std::fmod(turn, 360.f) + 360.f, 360.f) * 10.f)) % 3600;
  const CacheKey key = spriteKey(Turned, sprite, width, height, tenths);
  TextureCache::Entry* e = sprites_.find(key, framesDrawn_);
  if (!e) {
    if (!steadySize(key)) return nullptr;
    SDL_Surface* turned = nullptr;
    if (SDL_Surface* upright = SpriteLibrary::shared().rasterise(sprite, width, height)) {
      turned = rotateSurface(*upright, turn);
      SDL_FreeSurface(upright);
    }
    e = keep(sprites_, key, turned);
  }
  outW = e->w;
  outH = e->h;
  return e->texture;
}

bool Renderer::steadySize(const CacheKey& key) {
  auto [run, fresh] = sizesSeen_.try_emplace(key, SizeRun{framesDrawn_, framesDrawn_});
  if (fresh) return false;
  SizeRun& r = run->second;
  // In software a size asked for again in a later frame is rasterised for it, so a still
  // screen is drawn pixel for pixel from its second frame on. The GPU scales a nearby
  // rasterisation well enough, so only a size that holds, frame after frame, for half a second
  // is worth one: a sprite that grows and shrinks (breathing, a pulse) is not rasterised again
  // at every pixel it passes.
  if (device_ && r.last + 1 < framesDrawn_) r.first = framesDrawn_;  // a gap: the run starts again
  r.last = framesDrawn_;
  const bool steady = device_ ? r.last - r.first >= kSteadyFramesGpu : r.first < framesDrawn_;
  if (!steady) return false;
  sizesSeen_.erase(run);
  return true;
}

SDL_Texture* Renderer::maskTexture(SpriteId sprite, int width, int height, float cutoff) {
  if (!sdl_ || width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) return nullptr;
  const int level = static_cast<int>(std::floor(std::clamp(cutoff * 255.f, 0.f, 255.f)));
  const CacheKey key = spriteKey(MaskShape, sprite, width, height, level);
  if (TextureCache::Entry* e = sprites_.find(key, framesDrawn_)) return e->texture;
  SDL_Surface* s = SpriteLibrary::shared().rasterise(sprite, width, height);
  if (s && SDL_LockSurface(s) == 0) {
    for (int y = 0; y < s->h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x) row[x] = static_cast<int>(row[x] >> 24) > level ? 0xffffffffu : 0x00ffffffu;
    }
    SDL_UnlockSurface(s);
  }
  return keep(sprites_, key, s)->texture;
}

SDL_Texture* Renderer::cached(const std::string& key, const std::function<SDL_Surface*()>& make, int* w, int* h) {
  return labelTexture(Digest().add(std::string_view("cached")).add(key).key(), make, w, h);
}

SDL_Texture* Renderer::textureOf(const std::shared_ptr<Texture>& texture) {
  if (!texture || !sdl_) return nullptr;
  Owned& c = owned_[texture.get()];
  if (c.texture && (c.owner.expired() || c.w != texture->width() || c.h != texture->height())) {
    SDL_DestroyTexture(c.texture);
    c = {};
  }
  const Texture& pixels = *texture;
  if (!c.texture) {
    c.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, texture->width(), texture->height());
    if (!c.texture) return nullptr;
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    if (device_) SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
    c.w = texture->width();
    c.h = texture->height();
    c.owner = std::shared_ptr<void>(texture);
    SDL_UpdateTexture(c.texture, nullptr, pixels.argb().data(), c.w * 4);
    texture->takeAppliedChanges();  // all of it is up
    c.version = texture->version();
    fresh(c.texture);
  }
  if (c.version != texture->version()) {
    // only the rectangle the applies since the last upload changed
    const PixelBox r = texture->takeAppliedChanges();
    if (!r.empty()) {
      const SDL_Rect rect{r.x, r.y, r.w, r.h};
      SDL_UpdateTexture(c.texture, &rect, pixels.argb().data() + static_cast<std::size_t>(r.y) * c.w + r.x, c.w * 4);
      fresh(c.texture);
    }
    c.version = texture->version();
  }
  return c.texture;
}

SDL_Texture* Renderer::targetOf(const std::shared_ptr<RenderTexture>& target) {
  if (!target || !sdl_) return nullptr;
  Owned& c = owned_[target.get()];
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
    if (device_) SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
    c.w = target->width();
    c.h = target->height();
    c.owner = std::shared_ptr<void>(target);
    fresh(c.texture);
  }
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

void Renderer::setCacheBudgets(std::size_t spriteBytes, std::size_t labelBytes) {
  budgetsSet_ = true;
  sprites_.setBudget(spriteBytes);
  texts_.setBudget(labelBytes);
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
  std::erase_if(sizesSeen_, [&](const auto& kv) { return kv.second.last + 2 < framesDrawn_; });
  // (a texture let go needs no note: a new one made at its address is fresh)
  sprites_.trim(framesDrawn_);
  texts_.trim(framesDrawn_);
}

}  // namespace eng
