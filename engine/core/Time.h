#pragma once
// Frame time, game time (scaled) and real time (unscaled). Only the engine advances it.
#include <cstdint>

namespace eng {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;  ///< seconds of game time per physics step
  static constexpr double kMaxFrame = 0.25;   ///< longest frame counted, so a stall cannot explode

  /// Game seconds of this frame (real seconds times the time scale).
  float deltaTime() const { return static_cast<float>(delta_); }
  /// Real seconds of this frame.
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  /// Game seconds since start.
  double time() const { return time_; }
  /// Real seconds since start.
  double realtime() const { return realtime_; }
  float timeScale() const { return scale_; }
  /// Sets the time scale; negative values count as 0.
  void setTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  /// Frames begun so far; the first frame is 1.
  std::int64_t frameCount() const { return frame_; }

  /// Starts a frame of `realSeconds`; returns the number of physics steps it needs.
  int beginFrame(double realSeconds);

 private:
  double delta_ = 0, unscaledDelta_ = 0, time_ = 0, realtime_ = 0, fixedBudget_ = 0;
  float scale_ = 1;
  std::int64_t frame_ = 0;
};

}  // namespace eng
