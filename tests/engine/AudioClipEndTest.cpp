// A voice placed at the very end of its clip (play or set-position clamp the start to the
// clip's length) reads nothing past the clip: it ends, or wraps to the start when it loops.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"

namespace {

struct EndMixer : eng::SilentMixer {
  using Mixer::mixInto;
};

// A clip of `frames` frames whose samples count up from 1, so any sound heard names its frame;
// the samples are held in a vector of exactly that size, so reading past it shows under ASan.
eng::ClipPtr rampClip(std::size_t frames) {
  eng::ClipSamples s(frames * 2);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<std::int16_t>(32 * (i / 2 + 1));  // steps of 1/1024
  s.shrink_to_fit();
  return std::make_shared<eng::AudioClip>("ramp", 1000, 2, std::move(s));
}

}  // namespace

TEST(AudioClipEnd, MixerReadsNothingPastAClipStartedOrMovedToItsEnd) {
  struct Case {
    const char* what;
    double start;  // seconds, given to play
    double moveTo;  // seconds, given to setPosition (negative: not moved)
    bool loop;
    bool active;  // after one buffer
    float first;  // the first sample heard
  };
  const double length = 0.1;  // 100 frames at 1000 Hz
  const Case cases[] = {
      {"start at the end", length, -1, false, false, 0.f},
      {"start past the end", 5.0, -1, false, false, 0.f},
      {"looping start at the end wraps to the first frame", length, -1, true, true, 1 / 1024.f},
      {"moved to the end", 0.0, length, false, false, 0.f},
      {"looping and moved past the end", 0.05, 9.0, true, true, 1 / 1024.f},
      {"a start that is not a number plays from the start", std::numeric_limits<double>::quiet_NaN(), -1, false, true, 1 / 1024.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EndMixer m;
    const eng::VoiceId v = m.play(rampClip(100), 1.f, 1.f, c.loop, c.start);
    ASSERT_TRUE(v);
    if (c.moveTo >= 0) m.setPosition(v, c.moveTo);
    std::vector<float> out(2 * 10, 0.f);
    m.mixInto(out.data(), 10, 1000);
    EXPECT_EQ(m.active(v), c.active);
    // The limiter's look-ahead delays the mix by a few frames: the first frame heard comes then.
    const auto heard = static_cast<std::size_t>(2 * eng::Limiter::lookAheadFrames(1000));
    EXPECT_FLOAT_EQ(out[heard], c.first);
    EXPECT_FALSE(std::isnan(out[heard]));
  }
}
