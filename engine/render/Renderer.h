#pragma once
// Renderer: the service that draws a frame at the Render stage. Everything is drawn by SDL's
// software renderer into one ARGB surface of the screen's size, the same code in a window and
// headless. With a window the surface is handed to the platform to show every frame;
// headless, nothing is drawn until someone asks (a screenshot, a test reading pixels), so
// thousands of frames cost nothing here.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldRegistry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class Camera;
class RenderTexture;
class Texture;

/// A platform that shows frames (the SDL window) implements this.
class FramePresenter {
 public:
  virtual ~FramePresenter() = default;
  /// Shows a finished frame: ARGB pixels, rows from the top.
  virtual void present(const SDL_Surface& frame) = 0;
};

/// A pass drawn over the world onto the screen (the user interface).
class OverlayPass {
 public:
  virtual ~OverlayPass() = default;
  virtual void drawOverlay(Painter& painter) = 0;
};

class Renderer : public Service {
 public:
  explicit Renderer(Engine& engine);
  ~Renderer() override;

  /// Draws the current state of every scene into the frame now.
  void renderNow();
  /// A pixel of the last frame drawn (origin bottom left); clear outside.
  Color pixel(int x, int y) const;
  /// Draws the frame now and writes it as a PNG; false (logged) when it cannot be written.
  bool saveScreenshot(const std::string& path);
  /// The last frame drawn.
  const SDL_Surface* frame() const { return frame_; }
  /// Frames drawn so far.
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  /// Size of the frame in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

  /// The texture of a sprite big enough for this many pixels, rasterised once per size bucket.
  SDL_Texture* spriteTexture(const std::string& name, float pixelWidth, float pixelHeight);
  /// The sprite at this size turned by `degrees` (counter-clockwise), once the same size and
  /// angle were asked for in an earlier frame too; null until then (draw it turned instead).
  SDL_Texture* turnedSpriteTexture(const std::string& name, int width, int height, float degrees, int& outW, int& outH);
  /// The uploaded copy of a CPU texture, refreshed when it was applied since.
  SDL_Texture* textureOf(const std::shared_ptr<Texture>& texture);
  /// The drawing target of a render texture.
  SDL_Texture* targetOf(const std::shared_ptr<RenderTexture>& target);
  /// The pixels a camera last drew into a render target, as a CPU texture (null: never drawn).
  std::shared_ptr<Texture> readPixels(const std::shared_ptr<RenderTexture>& target);
  /// A texture kept under a key, made from a surface by `make` the first time (text labels).
  SDL_Texture* cached(const std::string& key, const std::function<SDL_Surface*()>& make, int* w = nullptr, int* h = nullptr);
  /// A drawing target of at least this size for composing masked sprites, kept between frames.
  SDL_Texture* scratchTarget(int width, int height);
  /// Textures made so far for sprites and labels (how well the caches hold).
  std::uint64_t texturesMade() const { return texturesMade_; }

  /// Adds or removes a pass drawn over the world (the user interface).
  void addOverlay(OverlayPass* pass) { overlays_.push_back(pass); }
  void removeOverlay(OverlayPass* pass) { std::erase(overlays_, pass); }

  /// Draws what a camera sees into the current target.
  void drawCamera(Camera& camera, Painter& painter);

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::uint64_t lastUsed = 0;
    std::uint64_t version = 0;
    std::weak_ptr<void> owner;
  };
  void ensureFrame();
  void destroyAll();
  void evict();
  void onRender();

  Engine& engine_;
  SDL_Surface* frame_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  int width_ = 0, height_ = 0;
  std::uint64_t framesDrawn_ = 0;
  std::uint64_t texturesMade_ = 0;
  std::map<std::string, Cached> cache_;
  std::map<std::string, std::uint64_t> sizesSeen_;  // exact sprite sizes asked for, by frame
  std::map<const void*, Cached> owned_;  // CPU textures and render targets
  std::vector<OverlayPass*> overlays_;
  SDL_Texture* scratch_ = nullptr;
  int scratchW_ = 0, scratchH_ = 0;
  FramePresenter* presenter_ = nullptr;
  SubscriptionId renderSub_ = 0;
  std::vector<Camera*> cameras_;  // kept from frame to frame, as is the view
  WorldView view_;
  friend class WorldPass;
};

}  // namespace eng
