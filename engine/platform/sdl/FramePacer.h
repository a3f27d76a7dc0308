#pragma once
// FramePacer: keeps a window's loop to sixty frames a second without spinning. Frames start on
// a schedule that ticks at the frame rate; the loop sleeps until the next tick. Where presenting
// waits for the display (vsync) the wait has usually used the time already and there is little
// or nothing left to sleep; where it does not (a virtual display, some drivers, or a frame that
// was not drawn because nothing on screen changed) the sleep does the pacing. A frame that ran
// late starts the schedule again from then, so no burst of frames follows to catch up.
namespace eng {

class FramePacer {
 public:
  explicit FramePacer(double frameSeconds = 1.0 / 60.0) : frame_(frameSeconds) {}

  /// Seconds to sleep at `now` before the next frame starts (0: start it at once).
  double sleepAt(double now) const { return next_ < 0 || now >= next_ ? 0.0 : next_ - now; }
  /// The next frame starts at `now`: answers the seconds since the last one began (a frame's
  /// worth for the first).
  double begin(double now) {
    const double dt = last_ < 0 ? frame_ : now - last_;
    last_ = now;
    next_ = next_ < 0 || now - next_ > frame_ ? now + frame_ : next_ + frame_;
    return dt;
  }

 private:
  double frame_;
  double next_ = -1, last_ = -1;
};

}  // namespace eng
