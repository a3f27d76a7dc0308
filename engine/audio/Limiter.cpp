#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

int Limiter::lookAheadFrames(int rate) { return std::max(1, static_cast<int>(std::lround(rate * kLookAheadSeconds))); }

void Limiter::reset(int rate) {
  rate_ = rate;
  lookAhead_ = lookAheadFrames(rate);
  release_ = static_cast<float>(1.0 - std::exp(-1.0 / (rate * kReleaseSeconds)));
  delay_.assign(static_cast<std::size_t>(2 * lookAhead_), 0.f);
  required_.assign(static_cast<std::size_t>(lookAhead_ + 1), 1.f);
  head_ = 0;
  delayHead_ = 0;
  belowOne_ = 0;
  gain_ = 1;
}

void Limiter::process(float* out, int frames, int rate) {
  if (rate <= 0) rate = 48000;
  if (rate != rate_) reset(rate);
  const int ring = lookAhead_ + 1;
  const float slope = 1.f / static_cast<float>(lookAhead_);
  for (int i = 0; i < frames; ++i) {
    float& l = out[2 * i];
    float& r = out[2 * i + 1];
    const float peak = std::max(std::fabs(l), std::fabs(r));
    loudestInput_ = std::max(loudestInput_, peak);
    const float needs = peak > kCeiling ? kCeiling / peak : 1.f;

    // The frame coming in joins the window of needed gains; the oldest leaves it.
    float& slot = required_[static_cast<std::size_t>(head_)];
    belowOne_ += (needs < 1.f) - (slot < 1.f);
    slot = needs;

    // The frame going out is the oldest of the window. Each frame of the window asks the gain
    // to be down to its need by the time it comes out, on a straight ramp from 1 one look-ahead
    // before: the lowest of those ramps is what the gain may be now.
    float allowed = 1.f;
    if (belowOne_ > 0)
      for (int k = 0; k <= lookAhead_; ++k) {
        const float need = required_[static_cast<std::size_t>((head_ + 1 + k) % ring)];
        if (need < 1.f) allowed = std::min(allowed, need + (1.f - need) * static_cast<float>(k) * slope);
      }
    gain_ = std::min(allowed, gain_ + (1.f - gain_) * release_);

    const std::size_t d = static_cast<std::size_t>(2 * delayHead_);
    const float outL = delay_[d] * gain_, outR = delay_[d + 1] * gain_;
    delay_[d] = l;
    delay_[d + 1] = r;
    l = outL;
    r = outR;
    head_ = (head_ + 1) % ring;
    delayHead_ = (delayHead_ + 1) % lookAhead_;
  }
}

}  // namespace eng
