#pragma once
// Renderer: the service that draws a frame at the Render stage, on one of two paths behind
// the same drawing code.
//  - GPU: in a window with an accelerated renderer (SDL picks OpenGL, OpenGL ES, Direct3D or
//    Metal), the frame is drawn straight into the window: sprites rasterised once per size and
//    kept as textures, quads as triangles, masks composed in render targets.
//  - Software: SDL's software renderer draws into one ARGB surface of the screen's size. This
//    is the path of every headless run, of tests and bots, and of `--renderer software`.
// The frame is recorded first (a DrawList) and then played. On the GPU it is played into a
// canvas texture kept from frame to frame, only where it differs from the frame the canvas
// holds (see Damage), and the canvas is copied into the window; a frame the same as the one on
// screen is not played or shown at all, so a still or paused screen costs next to nothing.
// Headless, nothing is drawn until someone asks (a screenshot, a test reading pixels), so
// thousands of frames cost nothing here.
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPlayer.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldRegistry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class Camera;
class RenderTexture;
class Texture;

/// An accelerated SDL renderer a frame can be drawn into: the window's, or a hidden one of
/// SDL's offscreen video driver (tests).
class GpuDevice {
 public:
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;
  };
  virtual ~GpuDevice() = default;
  virtual SDL_Renderer* renderer() = 0;
  /// Where the frame is shown in the output (pixels, origin top left); its size is the frame's.
  virtual Box frameBox() const = 0;
  /// Shows the frame drawn; true when it must be drawn into the output and shown once more (a
  /// window that appeared with it keeps nothing of what was drawn before it was shown).
  virtual bool presentFrame() = 0;
};

/// A platform that shows frames (the SDL window) implements this.
class FramePresenter {
 public:
  virtual ~FramePresenter() = default;
  /// Shows a finished frame drawn in software: ARGB pixels, rows from the top.
  virtual void present(const SDL_Surface& frame) = 0;
  /// The accelerated renderer to draw frames into; null: frames are drawn in software.
  virtual GpuDevice* gpu() { return nullptr; }
  /// True once after the window lost what it showed (uncovered, restored): the next frame is
  /// drawn even when nothing in it changed.
  virtual bool takeRedraw() { return false; }
};

/// A pass drawn over the world onto the screen (the user interface).
class OverlayPass {
 public:
  virtual ~OverlayPass() = default;
  virtual void drawOverlay(Painter& painter) = 0;
};

class Renderer : public Service {
 public:
  enum class Path { Software, Gpu };

  explicit Renderer(Engine& engine);
  ~Renderer() override;

  /// The path frames are drawn on.
  Path path() const { return device_ ? Path::Gpu : Path::Software; }
  /// Draws on this device from now on (null: in software again). Every texture is made anew
  /// for it; the device must outlive its use (switch back before it goes).
  void drawOn(GpuDevice* device);

  /// Draws the current state of every scene into the frame now.
  void renderNow();
  /// Draws the frame for the window unless it is the same as the one on screen; true when it
  /// was drawn and shown.
  bool renderFrame();
  /// A pixel of the last frame drawn by renderNow (origin bottom left); clear outside.
  Color pixel(int x, int y) const;
  /// Draws the frame now and writes it as a PNG; false (logged) when it cannot be written.
  bool saveScreenshot(const std::string& path);
  /// The last frame drawn by renderNow (on the GPU path, read back when asked for).
  const SDL_Surface* frame() const;
  /// Frames drawn so far.
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  /// Frames shown in the window, and frames not drawn because the window already showed them.
  std::uint64_t framesShown() const { return framesShown_; }
  std::uint64_t framesUnchanged() const { return framesUnchanged_; }
  /// The share of the frame the last frame shown drew again (1: all of it).
  double lastDamage() const { return lastDamage_; }
  /// Size of the frame in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

  /// The texture of a sprite big enough for this many pixels, rasterised once per size bucket.
  SDL_Texture* spriteTexture(const std::string& name, float pixelWidth, float pixelHeight);
  SDL_Texture* spriteTexture(SpriteId sprite, float pixelWidth, float pixelHeight);
  /// The sprite at this size turned by `degrees` (counter-clockwise), once the same size and
  /// angle were asked for in an earlier frame too; null until then (draw it turned instead).
  SDL_Texture* turnedSpriteTexture(const std::string& name, int width, int height, float degrees, int& outW, int& outH);
  SDL_Texture* turnedSpriteTexture(SpriteId sprite, int width, int height, float degrees, int& outW, int& outH);
  /// A mask's shape at this size: white, covered where the sprite's alpha passes `cutoff`.
  SDL_Texture* maskTexture(SpriteId sprite, int width, int height, float cutoff);
  /// The uploaded copy of a CPU texture, refreshed (its changed rectangle) when it was applied since.
  SDL_Texture* textureOf(const std::shared_ptr<Texture>& texture);
  /// The drawing target of a render texture.
  SDL_Texture* targetOf(const std::shared_ptr<RenderTexture>& target);
  /// The pixels a camera last drew into a render target, as a CPU texture (null: never drawn).
  std::shared_ptr<Texture> readPixels(const std::shared_ptr<RenderTexture>& target);
  /// A texture kept under a key, made from a surface by `make` the first time (text labels).
  SDL_Texture* cached(const std::string& key, const std::function<SDL_Surface*()>& make, int* w = nullptr, int* h = nullptr);
  /// The same under a digest, `make` (a function answering a new surface) called only when
  /// there is none yet: labels find theirs without building a string.
  template <class Make> SDL_Texture* labelTexture(const CacheKey& key, Make&& make, int* w = nullptr, int* h = nullptr) {
    TextureCache::Entry* e = texts_.find(key, framesDrawn_);
    if (!e) e = keep(texts_, key, sdl_ ? make() : nullptr);
    if (w) *w = e ? e->w : 0;
    if (h) *h = e ? e->h : 0;
    return e ? e->texture : nullptr;
  }
  /// A drawing target of at least this size for composing masked sprites, kept between frames.
  SDL_Texture* scratchTarget(int width, int height);
  /// Textures made so far for sprites and labels (how well the caches hold).
  std::uint64_t texturesMade() const { return texturesMade_; }
  /// The bytes the sprite and label caches may hold (the least recently used go past them).
  /// Until this is called the sprites' budget follows the frame's size (spriteBudgetFor).
  void setCacheBudgets(std::size_t spriteBytes, std::size_t labelBytes);
  static std::size_t spriteBudgetFor(int width, int height);
  std::size_t spriteCacheBudget() const { return sprites_.budget(); }
  std::size_t spriteCacheBytes() const { return sprites_.bytes(); }
  std::size_t labelCacheBytes() const { return texts_.bytes(); }

  /// Adds or removes a pass drawn over the world (the user interface).
  void addOverlay(OverlayPass* pass) { overlays_.push_back(pass); }
  void removeOverlay(OverlayPass* pass) { std::erase(overlays_, pass); }

  /// Draws what a camera sees into the current target.
  void drawCamera(Camera& camera, Painter& painter);

 private:
  struct Owned {  // the texture of a CPU texture or a render target
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::uint64_t version = 0;
    std::weak_ptr<void> owner;
  };
  struct KeyHash {
    std::size_t operator()(const CacheKey& k) const { return static_cast<std::size_t>(k.hi * 0x9E3779B97F4A7C15ull ^ k.lo); }
  };
  bool ensureTarget();
  void destroyAll();
  void evict();
  void onRender();
  bool record();
  void playWhole();
  void playDamage();
  void show();
  void fresh(SDL_Texture* texture);
  bool ensureCanvas();
  void readBack() const;
  TextureCache::Entry* keep(TextureCache& cache, const CacheKey& key, SDL_Surface* made);

  Engine& engine_;
  FramePresenter* presenter_ = nullptr;
  GpuDevice* device_ = nullptr;
  mutable SDL_Surface* frame_ = nullptr;  // the software path's target; the GPU path's read-back copy
  mutable bool readBackDue_ = false;
  SDL_Renderer* software_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;  // the renderer drawn with: software_ or the device's
  int width_ = 0, height_ = 0;
  std::uint64_t framesDrawn_ = 0, framesShown_ = 0, framesUnchanged_ = 0;
  std::uint64_t texturesMade_ = 0;
  TextureCache sprites_, texts_;
  bool budgetsSet_ = false;  // set by the game: the frame's size no longer decides
  struct SizeRun {  // the frames a size was asked for in, one after another
    std::uint64_t first = 0, last = 0;
  };
  // Sizes asked for and not rasterised yet. Their nodes come from a pool that keeps what
  // they give back, so sizes that come and go (a sprite growing and shrinking) ask the heap
  // for nothing once the pool has grown.
  std::pmr::unsynchronized_pool_resource sizesPool_;
  std::pmr::unordered_map<CacheKey, SizeRun, KeyHash> sizesSeen_{&sizesPool_};
  /// Notes that a size is asked for in this frame; true once it was asked for long enough to
  /// be worth a rasterisation of its own (then it is forgotten).
  bool steadySize(const CacheKey& key);
  std::unordered_map<const void*, Owned> owned_;                    // CPU textures and render targets
  std::vector<OverlayPass*> overlays_, overlaysNow_;
  SDL_Texture* scratch_ = nullptr;
  int scratchW_ = 0, scratchH_ = 0;
  SubscriptionId renderSub_ = 0;
  std::vector<Camera*> cameras_, offscreen_, onscreen_;  // kept from frame to frame, as is the view
  WorldView view_;
  std::vector<Vec2> screenPoints_;
  DrawList list_, played_;  // the frame being drawn, and the one whose pixels the frame holds
  bool playedValid_ = false;
  bool windowCurrent_ = false;        // the window shows what the frame holds
  std::vector<SDL_Texture*> fresh_;  // textures made or changed since the frame was played
  SDL_Texture* canvas_ = nullptr;     // the GPU path's frame
  Damage damage_;
  double lastDamage_ = 1;
  DrawPlayer player_;
  friend class WorldPass;
};

}  // namespace eng
