#pragma once
// DrawPlayer: plays a recorded DrawList into an SDL renderer. Masked runs are composed in two
// scratch targets kept from frame to frame: on the GPU with blend modes (the shapes multiply
// the content's alpha, the result goes on premultiplied), nothing read back; in software, and
// on a GPU renderer without custom blend modes, by reading the two scratch boxes back and
// combining them on the CPU.
#include <cstdint>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

/// Where and how a list is played.
struct PlayOptions {
  SDL_Renderer* sdl = nullptr;
  bool gpu = false;               ///< the renderer is the accelerated one
  SDL_Texture* frame = nullptr;   ///< what the frame is: a canvas texture, or null (the renderer's own target)
  int width = 0, height = 0;      ///< the frame's size
  const DamageRect* clip = nullptr;  ///< drawing on the frame stays inside this; null: all of it
};

class DrawPlayer {
 public:
  ~DrawPlayer();
  /// Plays the whole list.
  void play(const DrawList& list, const PlayOptions& options);
  /// Plays commands [begin, end), which draw into `start` (null: the frame) until a Target
  /// command says otherwise.
  void play(const DrawList& list, std::size_t begin, std::size_t end, SDL_Texture* start, const PlayOptions& options);
  /// Lets go of the scratch textures (before their renderer goes).
  void reset();
  /// True when masks on this renderer are composed with blend modes (asked once per renderer).
  bool blendMasks(SDL_Renderer* sdl);

 private:
  SDL_Texture* scratch(int which, int width, int height);
  /// Draws into `t` (null: the frame) from now on, with the clip that holds there.
  void switchTo(SDL_Texture* t, bool frame);
  void applyClip();
  void composeOnCpu(const DrawCommand& end);
  void composeWithBlending(const DrawCommand& end);

  SDL_Renderer* sdl_ = nullptr;
  // the state while a list plays
  PlayOptions options_;
  SDL_Texture* target_ = nullptr;  // where the list draws (null: the frame)
  bool onTarget_ = true;           // false while a masked run draws into a scratch
  bool listClip_ = false;          // the list's own clip on the frame
  int listClipRect_[4] = {0, 0, 0, 0};  // x, y, w, h
  bool blendMasksKnown_ = false, blendMasks_ = false;
  SDL_Texture* scratch_[3] = {nullptr, nullptr, nullptr};  // the shapes, the content, the composed box (CPU)
  int scratchW_[3] = {0, 0, 0}, scratchH_[3] = {0, 0, 0};
  std::vector<std::uint32_t> cover_, pixels_;
};

}  // namespace eng
