#include "tools/synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace qv::tools {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double envelope(const VoiceSpec& v, double t, double held) {
  // Level at time t of a note held for `held` seconds: attack, decay to sustain, then release.
  const auto levelAt = [&](double u) {
    if (u < v.attack) return v.attack > 0 ? u / v.attack : 1.0;
    u -= v.attack;
    if (u < v.decay) return 1.0 - (1.0 - v.sustain) * (u / v.decay);
    return v.sustain;
  };
  if (t < held) return levelAt(t);
  if (v.release <= 0) return 0.0;
  const double r = (t - held) / v.release;
  return r >= 1 ? 0.0 : levelAt(held) * (1 - r);
}

// Smooths the jump of a square or saw wave over one sample step, which keeps its harmonics from
// folding back as harsh, out-of-tune whistles at our low sample rates.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double oscillator(Wave wave, double phase, double step, std::uint32_t& noise) {
  const double p = phase - std::floor(phase);
  const double dt = std::min(step, 0.5);
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Square: {
      const double half = p + 0.5 - std::floor(p + 0.5);
      return (p < 0.5 ? 1.0 : -1.0) + polyBlep(p, dt) - polyBlep(half, dt);
    }
    case Wave::Saw: return 2 * p - 1 - polyBlep(p, dt);
    case Wave::Noise:
      noise = noise * 1664525u + 1013904223u;
      return static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
  }
  return 0;
}

}  // namespace

std::vector<float> render(const Recipe& recipe) {
  const double rate = recipe.sampleRate;
  const double secondsPerBeat = 60.0 / recipe.tempo;
  double endBeat = recipe.lengthBeats;
  if (endBeat <= 0)
    for (const auto& v : recipe.voices)
      for (const auto& n : v.notes) endBeat = std::max(endBeat, n.startBeat + n.beats);
  // A loop lasts exactly its beats (tails wrap round); a one-shot keeps its last release.
  double maxRelease = 0;
  for (const auto& v : recipe.voices) maxRelease = std::max(maxRelease, v.release);
  const auto loopFrames = static_cast<std::size_t>(std::llround(endBeat * secondsPerBeat * rate));
  const std::size_t frames = recipe.loop ? loopFrames : loopFrames + static_cast<std::size_t>(maxRelease * rate);
  std::vector<double> mix(std::max<std::size_t>(frames, 1), 0.0);

  std::uint32_t noise = 0x5eed1234u;
  for (const auto& v : recipe.voices) {
    // Each voice is mixed into its own part first, so its filter runs over the whole part at once.
    std::vector<double> part(mix.size(), 0.0);
    for (const auto& n : v.notes) {
      const double held = n.beats * secondsPerBeat * v.gate;
      const double length = held + v.release;
      const auto first = static_cast<std::size_t>(std::llround(n.startBeat * secondsPerBeat * rate));
      const auto count = static_cast<std::size_t>(length * rate);
      const double glideTime = n.beats * secondsPerBeat;
      double phase = 0;
      for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double g = std::min(1.0, t / glideTime);
        double hz = n.fromHz * std::pow(n.toHz / n.fromHz, g);  // glide evenly in pitch
        if (v.vibratoHz > 0) hz *= std::pow(2.0, v.vibratoDepth * std::sin(kTwoPi * v.vibratoHz * t) / 12.0);
        phase += hz / rate;
        const double s = oscillator(v.wave, phase, hz / rate, noise) * envelope(v, t, held) * v.volume * n.velocity;
        std::size_t at = first + i;
        if (at >= part.size()) {
          if (!recipe.loop) break;
          at %= part.size();
        }
        part[at] += s;
      }
    }
    if (v.lowpassHz > 0) {
      // Two one-pole stages: a gentle 12 dB an octave that softens without dulling.
      const double a = 1 - std::exp(-kTwoPi * v.lowpassHz / rate);
      double y = 0, z = 0;
      // In a loop the filter runs twice round so that its start matches its end.
      for (int pass = 0; pass < (recipe.loop ? 2 : 1); ++pass)
        for (auto& s : part) {
          y += a * (s - y);
          z += a * (y - z);
          if (pass + 1 == (recipe.loop ? 2 : 1)) s = z;
        }
    }
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += part[i];
  }

  double loudest = 0;
  for (double s : mix) loudest = std::max(loudest, std::abs(s));
  const double scale = loudest > 0 ? recipe.peak / loudest : 0;
  std::vector<float> out(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<float>(mix[i] * scale);
  // A one-shot ends at silence, never on a click.
  if (!recipe.loop) {
    const std::size_t fade = std::min<std::size_t>(out.size(), static_cast<std::size_t>(rate * 0.005));
    for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  return out;
}

}  // namespace qv::tools
