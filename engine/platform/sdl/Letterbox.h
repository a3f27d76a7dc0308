#pragma once
// Fitting the game's fixed proportions into a window of any shape: the largest rectangle of
// the reference aspect centred in the window, bars around it, and the pointer mapped into it.
#include "engine/core/Math.h"
#include "engine/platform/Platform.h"

namespace eng {

struct Letterbox {
  Rect box;          ///< where the frame is shown, in output pixels, origin top left
  ScreenSize frame;  ///< the frame's own size in pixels (the box, capped for speed)
};

/// The letterbox of a reference aspect in an output of this many pixels, the frame at most
/// `maxFrameHeight` pixels high.
Letterbox fitLetterbox(int outputWidth, int outputHeight, ScreenSize reference, int maxFrameHeight);
/// An output pixel (origin top left) to the frame's screen point (origin bottom left);
/// points in the bars are clamped to the frame's edge.
Vec2 outputToScreen(const Letterbox& lb, Vec2 output);

}  // namespace eng
