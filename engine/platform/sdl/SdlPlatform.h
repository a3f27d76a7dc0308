#pragma once
// The desktop and device platform: a resizable window titled "Quorvalen" (1334 x 750 by
// default, F11 for fullscreen, high-DPI aware) showing each frame letterboxed, drawn through
// the window's accelerated renderer (or uploaded from the software renderer), and appearing
// with its first frame; the loop keeps to sixty frames a second (vsync where there is one,
// else it sleeps); mouse and touch
// as the pointer (finger 0 is the mouse or the first touch); Escape and the device back key
// as Key::Escape; the preference path and preferred locale from SDL; rumble through a game
// controller where there is one.
#include <map>
#include <memory>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/FramePacer.h"
#include "engine/platform/sdl/Letterbox.h"
#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
typedef struct _SDL_GameController SDL_GameController;

namespace eng {

class SdlPlatform : public Platform, public FramePresenter, private GpuDevice {
 public:
  struct WindowOptions {
    bool fullscreen = false;  ///< start fullscreen, as F11 does
    bool gpu = true;          ///< draw through the accelerated renderer when there is one
  };
  /// Opens the window; null with a one-line reason in `error` when there is no display.
  static std::unique_ptr<SdlPlatform> open(std::string& error, const WindowOptions& options);
  static std::unique_ptr<SdlPlatform> open(std::string& error) { return open(error, WindowOptions{}); }
  ~SdlPlatform() override;

  bool headless() const override { return false; }
  double nextFrameSeconds() override;
  bool pollEvents(Input& input) override;
  ScreenSize screenSize() const override { return letterbox_.frame; }
  std::string systemLocale() const override;
  std::string defaultDataFolder() const override;
  void setScreenSaverEnabled(bool enabled) override;
  void vibrate() override;
  void present(const SDL_Surface& frame) override;
  GpuDevice* gpu() override { return gpu_ ? this : nullptr; }
  bool takeRedraw() override;
  /// True once the window is on the screen: from its first frame on (or, should that never be
  /// presented, from the second frame).
  bool shown() const;

 private:
  SdlPlatform() = default;
  SDL_Renderer* renderer() override { return renderer_; }
  Box frameBox() const override;
  bool presentFrame() override;
  void refit();
  /// Shows the window (created hidden, so it never appears empty).
  void show();
  int fingerFor(long long touchFinger, bool pressing);
  Vec2 windowToScreen(float x, float y) const;
  void openController();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  SDL_GameController* pad_ = nullptr;
  Letterbox letterbox_{};
  FramePacer pacer_;
  bool gpu_ = false;     // frames are drawn straight into the window's accelerated renderer
  bool redraw_ = false;  // the window lost what it showed
  bool mouseDown_ = false;
  bool shown_ = false;  // the window is shown with its first frame
  int framesHidden_ = 0;
  std::map<long long, int> touches_;  // SDL finger id to our finger index
};

}  // namespace eng
