/*
 * Starts SDL's video subsystem on the offscreen driver, then builds a hidden window and an
 * accelerated renderer on it. When a step fails, open gives the reason and returns null; a partly
 * built device cleans up through its destructor, which skips null handles.
 */
#include "engine/platform/sdl/OffscreenGpu.h"

#include <SDL.h>

namespace eng {

std::unique_ptr<OffscreenGpu> OffscreenGpu::open(int width, int height, std::string& why) {
  // the offscreen driver is asked for by name, whatever display this process may have
  const char* before = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // Copied, because setting the hint below can free the string SDL returned.
  const std::string saved = before ? before : "";
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // Put back even on failure, so a later SDL start uses the earlier choice of driver.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, before ? saved.c_str() : nullptr);
  if (!started) {
    why = std::string("SDL's offscreen video driver did not start (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Made after the subsystem has started, so the destructor's SDL_QuitSubSystem matches a
  // successful start.
  std::unique_ptr<OffscreenGpu> d(new OffscreenGpu());
  d->width_ = width;
  d->height_ = height;
  d->window_ = SDL_CreateWindow("Quorvalen offscreen", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  if (d->window_) d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!d->renderer_) {
    why = std::string("no accelerated renderer without a display (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(d->renderer_, &info) == 0 && info.name) d->name_ = info.name;
  return d;
}

OffscreenGpu::~OffscreenGpu() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool OffscreenGpu::presentFrame() {
  SDL_RenderPresent(renderer_);
  return false;
}

}  // namespace eng
