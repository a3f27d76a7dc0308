#pragma once
// OffscreenGpu: an accelerated renderer without a display, on a hidden window of SDL's
// offscreen video driver (OpenGL through EGL; Mesa's software GL where there is no GPU). Tests
// draw the GPU path with it and read the frame back.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace eng {

class OffscreenGpu : public GpuDevice {
 public:
  /// A device of `width` × `height` pixels; null with the reason in `why` where there is none.
  static std::unique_ptr<OffscreenGpu> open(int width, int height, std::string& why);
  ~OffscreenGpu() override;

  SDL_Renderer* renderer() override { return renderer_; }
  Box frameBox() const override { return {0, 0, width_, height_}; }
  bool presentFrame() override;
  /// The name SDL gives the renderer ("opengl", "opengles2", ...).
  const std::string& name() const { return name_; }

 private:
  OffscreenGpu() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  int width_ = 0, height_ = 0;
  std::string name_;
};

}  // namespace eng
