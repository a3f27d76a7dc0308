/*
 * Replays recorded commands, or one section of them, into an SDL renderer. play() tracks the
 * list's own target and clip apart from SDL's current target, because a masked run leaves for
 * scratch textures and must find its way back. MaskBegin sends the shapes into scratch 0,
 * MaskContent the items into scratch 1, and MaskEnd joins the two onto the target, by blend modes
 * on the GPU path where the renderer has them and on the CPU otherwise. Scratches and the blend
 * test belong to one renderer and are dropped when another comes.
 */
#include "engine/render/DrawPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {

SDL_BlendMode toSdl(DrawBlend b) {
  switch (b) {
    case DrawBlend::Normal: return SDL_BLENDMODE_BLEND;
    case DrawBlend::Additive: return SDL_BLENDMODE_ADD;
    case DrawBlend::Replace: return SDL_BLENDMODE_NONE;
    case DrawBlend::MaskInside:  // what lies under keeps as much of itself as the shapes cover
      // The shape's own colour gets factor zero, and colour and alpha below are scaled alike:
      // content 200 under shape alpha 128 becomes 200 x 128 / 255, about 100.
      return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    case DrawBlend::MaskOutside:  // ... as much as they leave open
      return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    case DrawBlend::Premultiplied:  // colours drawn over clear are already weighted by their alpha
      // Colour 200 at alpha 128 drawn over clear is stored as about 100, so it is added as it
      // stands; a normal blend would weigh it by alpha a second time.
      return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  }
  return SDL_BLENDMODE_BLEND;
}

SDL_Rect box(const DrawCommand& c) {
  return {static_cast<int>(c.rect[0]), static_cast<int>(c.rect[1]), static_cast<int>(c.rect[2]), static_cast<int>(c.rect[3])};
}

// With blending off the zeros replace what is there; blended at alpha 0 they would change nothing.
void clearBox(SDL_Renderer* sdl, const SDL_Rect& r) {
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
  SDL_RenderFillRect(sdl, &r);
}

}  // namespace

DrawPlayer::~DrawPlayer() { reset(); }

// Must run while the renderer still exists, since SDL frees a renderer's textures along with it.
// Clearing sdl_ makes the next play() take its renderer as new.
void DrawPlayer::reset() {
  for (int i = 0; i < 3; ++i) {
    if (scratch_[i]) SDL_DestroyTexture(scratch_[i]);
    scratch_[i] = nullptr;
    scratchW_[i] = scratchH_[i] = 0;
  }
  sdl_ = nullptr;
  blendMasksKnown_ = false;
}

bool DrawPlayer::blendMasks(SDL_Renderer* sdl) {
  if (sdl != sdl_) {
    reset();
    sdl_ = sdl;
  }
  // Asked once per renderer, by setting the modes on a tiny texture; SDL refuses a custom mode the
  // renderer cannot do. A failure is remembered too.
  if (!blendMasksKnown_) {
    blendMasksKnown_ = true;
    SDL_Texture* probe = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 4, 4);
    blendMasks_ = probe && SDL_SetTextureBlendMode(probe, toSdl(DrawBlend::MaskInside)) == 0 &&
                  SDL_SetTextureBlendMode(probe, toSdl(DrawBlend::Premultiplied)) == 0;
    if (probe) SDL_DestroyTexture(probe);
  }
  return blendMasks_;
}

SDL_Texture* DrawPlayer::scratch(int which, int width, int height) {
  SDL_Texture*& t = scratch_[which];
  if (t && scratchW_[which] >= width && scratchH_[which] >= height) return t;
  if (t) SDL_DestroyTexture(t);
  // Each side keeps the larger of the old and new size, so alternating requests settle: 800 x 600
  // followed by 600 x 900 makes 800 x 900. What the old texture held is lost.
  const int w = std::max(width, scratchW_[which]), h = std::max(height, scratchH_[which]);
  t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, which == 2 ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) {
    log::error("A mask scratch of {}x{} could not be made: {}", w, h, SDL_GetError());
    scratchW_[which] = scratchH_[which] = 0;
    return nullptr;
  }
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  scratchW_[which] = w;
  scratchH_[which] = h;
  return t;
}

void DrawPlayer::play(const DrawList& list, const PlayOptions& options) { play(list, 0, list.commands().size(), nullptr, options); }

void DrawPlayer::applyClip() {
  SDL_Renderer* sdl = options_.sdl;
  // The damaged rectangle limits only what lands on the frame; scratches and render targets start
  // without a clip.
  if (!onTarget_ || target_) {
    SDL_RenderSetClipRect(sdl, nullptr);
    return;
  }
  SDL_Rect base{};
  if (options_.clip) {
    const DamageRect& d = *options_.clip;
    base = {d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
  }
  if (!listClip_) {
    SDL_RenderSetClipRect(sdl, options_.clip ? &base : nullptr);
    return;
  }
  const SDL_Rect own{listClipRect_[0], listClipRect_[1], listClipRect_[2], listClipRect_[3]};
  SDL_Rect r = own;
  // Null would lift the clip altogether, so an empty overlap becomes a pixel outside the target. A
  // list clip of 0 to 100 with damage from 50 to 150 leaves 50 to 100.
  if (options_.clip && !SDL_IntersectRect(&own, &base, &r)) r = {-10, -10, 1, 1};  // nothing of it is damaged
  SDL_RenderSetClipRect(sdl, &r);
}

// Null with onTarget stands for options_.frame. The clip is set again because SDL does not carry
// it from one target to the next.
void DrawPlayer::switchTo(SDL_Texture* t, bool onTarget) {
  SDL_SetRenderTarget(options_.sdl, onTarget && !t ? options_.frame : t);
  onTarget_ = onTarget;
  applyClip();
}

// A range must begin where a section does, with start as that section's target, and hold its
// masked runs complete: clip and run state start out empty here.
void DrawPlayer::play(const DrawList& list, std::size_t begin, std::size_t end, SDL_Texture* start, const PlayOptions& options) {
  SDL_Renderer* sdl = options.sdl;
  if (sdl != sdl_) {
    reset();
    sdl_ = sdl;
  }
  options_ = options;
  const bool blending = options.gpu && blendMasks(sdl);
  // The cast relies on the layout asserted in DrawList.cpp. The pointers are to the whole list's
  // arrays, so a command's offsets hold for a partial range too.
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
  const int* indices = list.indices().data();
  int targetW = options.width, targetH = options.height;
  if (start) SDL_QueryTexture(start, nullptr, nullptr, &targetW, &targetH);
  bool skipRun = false;  // a masked run whose scratch could not be made draws nothing
  target_ = start;
  listClip_ = false;
  switchTo(start, true);
  const auto& commands = list.commands();
  for (std::size_t i = begin; i < end; ++i) {
    const DrawCommand& c = commands[i];
    if (skipRun && c.kind != DrawCommand::Kind::MaskEnd) continue;
    switch (c.kind) {
      case DrawCommand::Kind::Target:
        target_ = c.texture;
        listClip_ = false;
        switchTo(target_, true);
        targetW = options.width, targetH = options.height;
        if (target_) SDL_QueryTexture(target_, nullptr, nullptr, &targetW, &targetH);
        break;
      case DrawCommand::Kind::Clear:
        SDL_SetRenderDrawColor(sdl, c.color[0], c.color[1], c.color[2], c.color[3]);
        // SDL_RenderClear ignores the clip rectangle and would wipe frame pixels outside the
        // damage.
        if (options.gpu && !target_) {
          // the frame may be damaged in part, and be part of the window: fill what is open
          SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
          SDL_RenderFillRect(sdl, nullptr);
        } else {
          SDL_RenderClear(sdl);
        }
        break;
      case DrawCommand::Kind::Clip:
        if (!target_) {
          listClip_ = c.on;
          const SDL_Rect r = box(c);
          listClipRect_[0] = r.x, listClipRect_[1] = r.y, listClipRect_[2] = r.w, listClipRect_[3] = r.h;
          applyClip();
        } else if (c.on) {
          const SDL_Rect r = box(c);
          SDL_RenderSetClipRect(sdl, &r);
        } else {
          SDL_RenderSetClipRect(sdl, nullptr);
        }
        break;
      case DrawCommand::Kind::Geometry:
        if (c.texture) SDL_SetTextureBlendMode(c.texture, toSdl(c.blend));
        else SDL_SetRenderDrawBlendMode(sdl, toSdl(c.blend));
        SDL_RenderGeometry(sdl, c.texture, vertices + c.first, static_cast<int>(c.count), c.indexCount ? indices + c.index : nullptr,
                           static_cast<int>(c.indexCount));
        break;
      case DrawCommand::Kind::Copy: {
        SDL_SetTextureColorMod(c.texture, c.color[0], c.color[1], c.color[2]);
        SDL_SetTextureAlphaMod(c.texture, c.color[3]);
        SDL_SetTextureBlendMode(c.texture, toSdl(c.blend));
        const SDL_Rect src{c.src[0], c.src[1], c.src[2], c.src[3]};
        if (c.on) {
          const SDL_Rect dst = box(c);
          SDL_RenderCopy(sdl, c.texture, &src, &dst);
        } else {
          const SDL_FRect dst{c.rect[0], c.rect[1], c.rect[2], c.rect[3]};
          SDL_RenderCopyExF(sdl, c.texture, &src, &dst, c.angle, nullptr, static_cast<SDL_RendererFlip>(c.flip));
        }
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        break;
      }
      case DrawCommand::Kind::FillRect: {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, c.color[0], c.color[1], c.color[2], c.color[3]);
        const SDL_FRect r{c.rect[0], c.rect[1], c.rect[2], c.rect[3]};
        SDL_RenderFillRectF(sdl, &r);
        break;
      }
      case DrawCommand::Kind::MaskBegin:
      case DrawCommand::Kind::MaskContent: {
        // Scratches take at least the target's full size so that the run's items keep their
        // coordinates. There is one pair, so a run has to end before another begins.
        SDL_Texture* s = scratch(c.kind == DrawCommand::Kind::MaskBegin ? 0 : 1, targetW, targetH);
        if (!s) {
          skipRun = true;
          break;
        }
        switchTo(s, false);
        clearBox(sdl, box(c));  // only the box is used, so only the box is cleared
        break;
      }
      case DrawCommand::Kind::MaskEnd:
        if (!skipRun) {
          if (blending) composeWithBlending(c);
          else composeOnCpu(c);
        }
        skipRun = false;
        switchTo(target_, true);
        break;
    }
  }
  if (target_) switchTo(nullptr, true);  // the frame is the target after a list
}

void DrawPlayer::composeWithBlending(const DrawCommand& end) {
  const SDL_Rect r = box(end);
  // The shapes first thin out the content in scratch 1, in place, and only then does it go onto
  // the target. The cutoff plays no part here, so soft shape edges stay soft.
  switchTo(scratch_[1], false);
  SDL_SetTextureBlendMode(scratch_[0], toSdl(end.on ? DrawBlend::MaskInside : DrawBlend::MaskOutside));
  SDL_RenderCopy(sdl_, scratch_[0], &r, &r);
  switchTo(target_, true);
  SDL_SetTextureBlendMode(scratch_[1], toSdl(DrawBlend::Premultiplied));
  SDL_RenderCopy(sdl_, scratch_[1], &r, &r);
}

void DrawPlayer::composeOnCpu(const DrawCommand& end) {
  const SDL_Rect r = box(end);
  const std::size_t n = static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h);
  if (cover_.size() < n) cover_.resize(n);
  if (pixels_.size() < n) pixels_.resize(n);
  switchTo(scratch_[0], false);
  SDL_RenderReadPixels(sdl_, &r, SDL_PIXELFORMAT_ARGB8888, cover_.data(), r.w * 4);
  switchTo(scratch_[1], false);
  SDL_RenderReadPixels(sdl_, &r, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), r.w * 4);
  const bool inside = end.on;
  for (std::size_t k = 0; k < n; ++k) {
    const std::uint32_t px = pixels_[k];
    const std::uint32_t a = px >> 24;
    // Skips empty pixels and keeps the division below from meeting zero.
    if (a == 0) continue;
    // Coverage is all or nothing: with cutoff 127, alpha 128 is covered and 127 is not.
    const bool covered = (cover_[k] >> 24) > end.cutoff;
    if (covered != inside) {
      pixels_[k] = 0;
      continue;
    }
    // drawn over clear, the colour was weighted by alpha: undo it for the final blend
    auto un = [a](std::uint32_t v) { return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a); };
    // A stored 100 at alpha 128 returns to (25500 + 64) / 128 = 199; rounding can overshoot, hence
    // the limit of 255.
    pixels_[k] = a << 24 | un((px >> 16) & 0xff) << 16 | un((px >> 8) & 0xff) << 8 | un(px & 0xff);
  }
  switchTo(target_, true);
  SDL_Texture* composed = scratch(2, r.w, r.h);
  if (!composed) return;
  // The scratch may be larger than the box, so only its top left part is written and copied.
  const SDL_Rect at{0, 0, r.w, r.h};
  SDL_UpdateTexture(composed, &at, pixels_.data(), r.w * 4);
  SDL_SetTextureBlendMode(composed, SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(sdl_, composed, &at, &r);
}

}  // namespace eng
