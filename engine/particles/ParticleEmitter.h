#pragma once
// A particle emitter: bursts of n, a rate over time, start speed, lifetime and size from
// ranges, colour (fading to an end colour over a particle's life), gravity, an emission shape
// (point, circle, box), a simulation space, a maximum count, and optional removal of particles
// that touch a 2D collider. It advances in its own update() by game time (or real time) and
// draws its particles as sprite quads.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Drawable.h"

namespace eng {

class Object;

/// A value drawn uniformly between min and max (equal for a constant).
struct Range {
  float min = 0, max = 0;
  constexpr Range() = default;
  constexpr Range(float v) : min(v), max(v) {}
  constexpr Range(float lo, float hi) : min(lo), max(hi) {}
};

enum class EmitShape { Point, Circle, Box };
enum class SimulationSpace { World, Local, Custom };

struct Particle {
  Vec2 position;  ///< in the simulation space
  Vec2 velocity;  ///< in the simulation space, units per second
  float age = 0, lifetime = 1, size = 1;
  Color color;
};

class ParticleEmitter : public Component, public Drawable {
 public:
  // --- settings ---
  std::string sprite = "particles/star";  ///< sprite name under assets/art
  BlendMode blend = BlendMode::Normal;
  int sortingLayer = 0, sortingOrder = 0;
  Range startSpeed{1, 1}, startLifetime{1, 1}, startSize{1, 1};
  Color startColor = Color::white();
  /// Each particle's colour moves from its start colour to this over its life (multiplied).
  Color endColor = Color::white();
  Vec2 gravity{};        ///< acceleration in world units per second squared
  EmitShape shape = EmitShape::Point;
  float radius = 1;      ///< of the circle shape
  Vec2 boxSize{1, 1};    ///< of the box shape
  /// Spread of directions in degrees around the emitter's up axis (360: every way). The
  /// circle shape aims outward from its centre instead.
  float spread = 360;
  SimulationSpace space = SimulationSpace::Local;
  Ref<Object> customSpace;  ///< the transform particles live in for SimulationSpace::Custom
  int maxParticles = 1000;
  float rateOverTime = 0;  ///< particles per second while playing
  float duration = 5;      ///< seconds of emission per cycle
  bool looping = true;
  bool playOnAwake = false;
  bool useRealTime = false;
  /// Particles that touch an enabled collider on these layers are removed.
  bool collision = false;
  std::uint32_t collisionLayers = ~0u;
  bool collideWithTriggers = true;

  // --- control ---
  /// Starts (or resumes) emission over time.
  void play();
  /// Stops emission; live particles play out, or vanish at once with `clearParticles`.
  void stop(bool clearParticles = false);
  /// Removes every live particle.
  void clear() { particles_.clear(); }
  /// True while emitting over time.
  bool isPlaying() const { return playing_; }
  /// Emits n particles now (also while stopped), up to maxParticles.
  void emit(int n);
  /// Live particles.
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// The live particles.
  const std::vector<Particle>& particles() const { return particles_; }
  /// Moves every particle on by `seconds` (the component does this every frame).
  void simulate(float seconds);
  /// The map from the simulation space to the world.
  Affine simulationToWorld() const;

  void collectDraws(DrawSink& sink) override;

 protected:
  void onEnable() override;
  void update() override;

 private:
  void spawn(const Affine& toSim);
  std::vector<Particle> particles_;
  SpriteQuad quad_;  // kept between frames, so its sprite name keeps its storage
  bool playing_ = false, awoke_ = false;
  float emitAccumulator_ = 0, elapsed_ = 0;
};

}  // namespace eng
