/*
 * Runs the game in an SDL window: it opens the window and renderer, paces frames, turns SDL events
 * into keys and pointer fingers, and puts frames on screen. A frame arrives either as a software
 * surface through present, or drawn straight on the renderer and finished by presentFrame. Both
 * paths and the pointer mapping share letterbox_, which refit recomputes whenever the output may
 * have changed. The window stays hidden until a frame has been presented or a second one begins,
 * and shown_ marks that change.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace eng {
namespace {

constexpr ScreenSize kReference{1334, 750};
constexpr int kMaxFrameHeight = 1080;  // software drawing stays fast in fullscreen on big screens

constexpr double kFrameSeconds = 1.0 / 60.0;

double secondsNow() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

bool mapKey(SDL_Keycode k, Key& out) {
  // SDL's letter codes are consecutive, so an offset is enough as long as Key lists its letters in
  // the same order: SDLK_c becomes Key::A + 2. The digits work alike.
  if (k >= SDLK_a && k <= SDLK_z) {
    out = static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    return true;
  }
  if (k >= SDLK_0 && k <= SDLK_9) {
    out = static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    return true;
  }
  switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: out = Key::Escape; return true;
    case SDLK_SPACE: out = Key::Space; return true;
    case SDLK_RETURN: case SDLK_KP_ENTER: out = Key::Return; return true;
    case SDLK_BACKSPACE: out = Key::Backspace; return true;
    case SDLK_TAB: out = Key::Tab; return true;
    case SDLK_LEFT: out = Key::Left; return true;
    case SDLK_RIGHT: out = Key::Right; return true;
    case SDLK_UP: out = Key::Up; return true;
    case SDLK_DOWN: out = Key::Down; return true;
    case SDLK_LCTRL: out = Key::LeftCtrl; return true;
    case SDLK_RCTRL: out = Key::RightCtrl; return true;
    case SDLK_LSHIFT: out = Key::LeftShift; return true;
    case SDLK_RSHIFT: out = Key::RightShift; return true;
    case SDLK_F11: out = Key::F11; return true;
    default: return false;
  }
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::open(std::string& error, const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Delivers Android's back button as a key instead of leaving it to the system; mapKey turns it
  // into Escape.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // Linear filtering for textures created from here on, which smooths a software frame stretched
  // to a larger box.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // A driver named in the environment is accepted as it is, even one that shows nothing; the
  // display checks below apply when none was named.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool driverAsked = asked && *asked;
#if defined(__linux__) && !defined(__ANDROID__)
  // on a Linux desktop without a display server, SDL would fall back to an invisible window
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!driverAsked && !(x11 && *x11) && !(wayland && *wayland)) {
    error = "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
#endif
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display could be opened (") + SDL_GetError() + ")";
    return nullptr;
  }
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // SDL can fall back to a driver without a visible window, which counts as having no display.
  // SDL_Quit is called by hand because no SdlPlatform exists yet to do it.
  if (!driverAsked && (driver == "offscreen" || driver == "dummy")) {
    SDL_Quit();
    error = "no display found (only SDL's " + driver + " video driver started)";
    return nullptr;
  }
  // The game can be played without a controller, so a failure here is logged and opening goes on.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) log::warn("Game controllers are not available: {}", SDL_GetError());
  // From here an early return destroys p, which closes whatever was opened and quits SDL. The
  // error text is built before that happens.
  std::unique_ptr<SdlPlatform> p(new SdlPlatform());
  // Hidden until the first frame is ready (see present): the window never shows empty while the
  // renderer starts and the first scene is built.
  p->window_ = SDL_CreateWindow("Quorvalen", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kReference.width, kReference.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                                    (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (!p->window_) {
    error = std::string("the window could not be opened (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_SetWindowMinimumSize(p->window_, 320, 180);
  // Falls back step by step: accelerated with vsync, accelerated without it, then software.
  // Without vsync the pacer's sleep sets the frame rate.
  p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!p->renderer_) p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!p->renderer_) p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!p->renderer_) {
    error = std::string("the window cannot be drawn in (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(p->renderer_, &info);
  // Drawing on the GPU needs render targets as well as acceleration. A renderer lacking either can
  // still show finished software frames through present.
  const bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) && (info.flags & SDL_RENDERER_TARGETTEXTURE);
  p->gpu_ = options.gpu && accelerated;
  if (options.gpu && !accelerated)
    log::info("Drawing in software: the window has no accelerated renderer ({})", info.name ? info.name : "none");
  log::info("Window renderer: {}{}, frames drawn {}", info.name ? info.name : "?",
            info.flags & SDL_RENDERER_PRESENTVSYNC ? " with vsync" : "", p->gpu_ ? "on the GPU" : "in software");
  SDL_DisableScreenSaver();
  p->openController();
  // Comes after the renderer and gpu_ are set: one supplies the output size, the other decides
  // whether the frame height is capped.
  p->refit();
  return p;
}

SdlPlatform::~SdlPlatform() {
  // Closed in reverse order of creation, since the texture belongs to the renderer and the
  // renderer to the window.
  if (pad_) SDL_GameControllerClose(pad_);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_EnableScreenSaver();
  SDL_Quit();  // also closes the desktop bus connection SDL opened
}

void SdlPlatform::openController() {
  // One controller is used at a time, and an open one is kept when others are plugged in.
  // Otherwise the first that opens is taken, passing over those that fail.
  if (pad_) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i) && (pad_ = SDL_GameControllerOpen(i))) return;
}

void SdlPlatform::refit() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // the GPU draws the frame at the window's own size; software keeps to a size it draws fast
  letterbox_ = fitLetterbox(w, h, kReference, gpu_ ? INT_MAX : kMaxFrameHeight);
  // The picture on screen no longer fits the new size, so a redraw is due even if the game itself
  // has not changed.
  redraw_ = true;
}

Vec2 SdlPlatform::windowToScreen(float x, float y) const {
  // mouse positions come in window points; the output may have more pixels (high DPI)
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // Scales points to output pixels before the letterbox is applied: x = 400 in a window 800 points
  // wide with 1600 output pixels becomes 800.
  return outputToScreen(letterbox_, {x * ow / std::max(1, ww), y * oh / std::max(1, wh)});
}

double SdlPlatform::nextFrameSeconds() {
  double now = secondsNow();
  if (!shown_) {
    // The first frame is drawn at once: it waits for no frame before it. Should it never have
    // reached the screen, the window still shows from the second frame on.
    if (++framesHidden_ > 1) show();
    // Starts the pacer's schedule but drops its measured time, so slow loading before the window
    // appears does not reach the game as one long step.
    pacer_.begin(now);
    return kFrameSeconds;
  }
  if (const double sleep = pacer_.sleepAt(now); sleep > 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    // The sleep may overrun, so the clock is read again and the frame's length includes the extra
    // time.
    now = secondsNow();
  }
  return pacer_.begin(now);
}

// Gives SDL's touch id a small finger number that it keeps until release. A press takes the lowest
// free number, so with 0 and 2 in use it gets 1; number 0 is passed over while the mouse holds it.
// The answer is -1 when all are taken, or for a move or release whose press was not recorded.
int SdlPlatform::fingerFor(long long id, bool pressing) {
  if (auto it = touches_.find(id); it != touches_.end()) return it->second;
  if (!pressing) return -1;
  for (int f = 0; f < Input::kMaxFingers; ++f) {
    if (f == 0 && mouseDown_) continue;
    bool used = false;
    for (auto& [k, v] : touches_) used = used || v == f;
    if (!used) {
      touches_[id] = f;
      return f;
    }
  }
  return -1;
}

bool SdlPlatform::pollEvents(Input& input) {
  // A quit request does not stop the loop, so events queued behind it are still handled.
  bool keepRunning = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        keepRunning = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) refit();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
          redraw_ = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Releases made while another window has the focus may not arrive, so everything is let
          // go now. With mouseDown_ and touches_ cleared, a late release is ignored instead of
          // being sent twice.
          input.releaseAll();
          mouseDown_ = false;
          touches_.clear();
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Holding a key makes SDL repeat the press; the game gets the first one alone.
        if (e.key.repeat) break;
        Key k;
        if (!mapKey(e.key.keysym.sym, k)) break;
        const bool down = e.type == SDL_KEYDOWN;
        input.pushKey(k, down);
        if (down && k == Key::F11) {
          const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
          SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
          refit();
        }
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (e.type == SDL_MOUSEBUTTONDOWN && touches_.size() > 0) break;  // a touch holds finger 0
        if (e.type == SDL_MOUSEBUTTONUP && !mouseDown_) break;           // its press was not ours
        mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
        input.pushPointer({0, mouseDown_ ? PointerPhase::Down : PointerPhase::Up,
                           windowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // With no finger down, moves are passed on even without a button held, so the game can
        // follow a hovering mouse.
        if (!mouseDown_ && !touches_.empty()) break;  // a finger holds the pointer
        input.pushPointer({0, PointerPhase::Move, windowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const int f = fingerFor(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
        if (f < 0) break;
        int ow = 1, oh = 1;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        // SDL gives touches as fractions of the window, so multiplying by the output size is
        // enough and windowToScreen is not needed.
        const Vec2 at = outputToScreen(letterbox_, {e.tfinger.x * ow, e.tfinger.y * oh});
        const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                   : e.type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move;
        input.pushPointer({f, phase, at});
        // Forgotten after the Up event is pushed, since that event still needed the finger number.
        if (e.type == SDL_FINGERUP) touches_.erase(static_cast<long long>(e.tfinger.fingerId));
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        openController();
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        // The removed device may be another one, so the open pad is closed only if it is itself
        // detached; then any remaining controller takes its place.
        if (pad_ && !SDL_GameControllerGetAttached(pad_)) {
          SDL_GameControllerClose(pad_);
          pad_ = nullptr;
          openController();
        }
        break;
      default:
        break;
    }
  }
  return keepRunning;
}

std::string SdlPlatform::systemLocale() const {
  std::string out;
  if (SDL_Locale* list = SDL_GetPreferredLocales()) {
    // The first entry is the user's preferred one. "ca" with country "ES" gives "ca_ES"; without a
    // country the language stands alone.
    if (list[0].language) {
      out = list[0].language;
      if (list[0].country) out += std::string("_") + list[0].country;
    }
    SDL_free(list);
  }
  return out.empty() ? "en" : out;
}

std::string SdlPlatform::defaultDataFolder() const {
  std::string out;
  if (char* p = SDL_GetPrefPath("Quorvalen", "Quorvalen")) {
    out = p;
    SDL_free(p);
  } else {
    log::error("No preference folder is available ({}); saving next to the game", SDL_GetError());
    out = "quorvalen-data";
  }
  return out;
}

void SdlPlatform::setScreenSaverEnabled(bool enabled) {
  if (enabled) SDL_EnableScreenSaver();
  else SDL_DisableScreenSaver();
}

void SdlPlatform::vibrate() {
  // Both motors run at three quarters of full strength (0xC000 of 0xFFFF) for 200 milliseconds;
  // without a controller nothing happens.
  if (pad_) SDL_GameControllerRumble(pad_, 0xC000, 0xC000, 200);
}

void SdlPlatform::present(const SDL_Surface& frame) {
  // The texture is kept while the frame size stays the same. If creating it fails, this frame is
  // skipped and the null texture_ makes the next call try again.
  if (!texture_ || textureW_ != frame.w || textureH_ != frame.h) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame.w, frame.h);
    textureW_ = frame.w;
    textureH_ = frame.h;
    if (!texture_) return;
  }
  // Copies bytes without converting them, so the surface must hold 32-bit ARGB pixels like the
  // texture. The pitch accounts for padding at the end of rows.
  SDL_UpdateTexture(texture_, nullptr, frame.pixels, frame.pitch);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Clears the whole output, which leaves the bars around the box black.
  SDL_RenderClear(renderer_);
  const SDL_Rect dst{static_cast<int>(letterbox_.box.x), static_cast<int>(letterbox_.box.y), static_cast<int>(letterbox_.box.w),
                     static_cast<int>(letterbox_.box.h)};
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
  if (!shown_) {
    // The first frame has been through the whole pipeline once, hidden; the window appears with
    // it, drawn again, since a window not yet shown keeps nothing of what was drawn in it.
    show();
    // Recurses once at most, because show has set shown_. It also picks up the letterbox that show
    // has just refitted.
    present(frame);
  }
}

// Asks SDL for the window's real state, whereas shown_ records that show has been called.
bool SdlPlatform::shown() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN); }

void SdlPlatform::show() {
  shown_ = true;
  SDL_ShowWindow(window_);
  // The output size can change when the window appears, so it is measured again before the next
  // drawing.
  refit();
}

// Takes its place from the box and its size from the frame. On the GPU path the frame is not
// capped, so the two sizes agree up to rounding.
GpuDevice::Box SdlPlatform::frameBox() const {
  return {static_cast<int>(letterbox_.box.x), static_cast<int>(letterbox_.box.y), letterbox_.frame.width, letterbox_.frame.height};
}

bool SdlPlatform::presentFrame() {
  SDL_RenderPresent(renderer_);
  if (shown_) return false;
  show();  // as in present: the window appears with its first frame, drawn again
  return true;
}

// Reading clears the request, so several causes between two calls lead to a single redraw.
bool SdlPlatform::takeRedraw() {
  const bool r = redraw_;
  redraw_ = false;
  return r;
}

}  // namespace eng
