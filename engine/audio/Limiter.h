#pragma once
// The last stage of the mix: keeps every sample below full scale without clipping it flat.
// Music, an effect and a voice together (a win: its tune, the stars and the praise) can add up
// past full scale. The limiter looks a few milliseconds ahead through a short delay, so the gain
// is already down when a peak arrives: it glides down over the look-ahead and comes back up
// slowly once the loud moment has passed.
#include <vector>

namespace eng {

class Limiter {
 public:
  /// The loudest a limited sample can be: just under full scale.
  static constexpr float kCeiling = 0.97f;
  /// How far ahead the limiter looks; the mix comes out this much later.
  static constexpr double kLookAheadSeconds = 0.002;
  /// Time constant of the gain's return to 1 after a loud moment.
  static constexpr double kReleaseSeconds = 0.25;

  /// The delay in frames at a sample rate.
  static int lookAheadFrames(int rate);

  /// Limits `frames` stereo frames in place (interleaved), delayed by lookAheadFrames(rate).
  void process(float* stereo, int frames, int rate);
  /// The gain applied to the last frame (1 when nothing was turned down).
  float gain() const { return gain_; }
  /// The loudest sample that came in, before limiting, since the limiter was made.
  float loudestInput() const { return loudestInput_; }

 private:
  void reset(int rate);
  int rate_ = 0;
  int lookAhead_ = 1;
  float release_ = 0;
  std::vector<float> delay_;     // lookAhead_ stereo frames waiting to come out
  std::vector<float> required_;  // the gain each of the last lookAhead_ + 1 frames needs
  int head_ = 0;                 // where the next frame's need goes
  int delayHead_ = 0;            // the oldest frame of the delay, replaced by the next one
  int belowOne_ = 0;             // entries of required_ under 1: none means no work
  float gain_ = 1;
  float loudestInput_ = 0;
};

}  // namespace eng
