/*
 * Keeps the live particles in one list, in simulation space, and draws each as a sprite quad. Each
 * update picks game or real time and passes it to simulate(), which ages and moves the particles,
 * drops the expired and the colliding, and then adds new ones through emit() and spawn().
 * Particles born in a call therefore first move in the next one. Bursts through emit() work
 * without play(), which governs only the emission over time.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {
float draw(const Range& r) { return r.min == r.max ? r.min : random().range(std::min(r.min, r.max), std::max(r.min, r.max)); }
Affine scaleAt(Vec2 p, float size) {
  Affine a;
  a.a = a.d = size;
  a.tx = p.x, a.ty = p.y;
  return a;
}
}  // namespace

void ParticleEmitter::onEnable() {
  if (playOnAwake && !awoke_) play();
  awoke_ = true;
}

void ParticleEmitter::play() {
  // Calling this while already playing leaves the clock alone; after a stop or a finished run,
  // emission starts again from zero.
  if (!playing_) elapsed_ = 0, emitAccumulator_ = 0;
  playing_ = true;
}

void ParticleEmitter::stop(bool clearParticles) {
  playing_ = false;
  if (clearParticles) clear();
}

Affine ParticleEmitter::simulationToWorld() const {
  switch (space) {
    case SimulationSpace::World: return Affine{};
    case SimulationSpace::Local: return transform().world();
    case SimulationSpace::Custom:
      if (Object* o = customSpace.get()) return o->transform().world();
      return Affine{};
  }
  return Affine{};
}

void ParticleEmitter::spawn(const Affine& emitterToSim) {
  // A point and a direction in the emitter's own space, then into the simulation space.
  Vec2 at{}, dir{0, 1};
  const float spreadRad = std::clamp(spread, 0.f, 360.f) * kDegToRad;
  auto turn = [](Vec2 v, float a) { return Vec2{v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)}; };
  switch (shape) {
    case EmitShape::Point: break;
    case EmitShape::Circle: {
      const float a = random().range(0.f, 6.2831853f);
      // The square root spreads particles evenly over the disc: a value of 0.25 gives half the
      // radius, and that inner disc holds a quarter of the area.
      const float r = radius * std::sqrt(random().value());
      at = {std::cos(a) * r, std::sin(a) * r};
      dir = r > 1e-6f ? at / r : Vec2{std::cos(a), std::sin(a)};
      break;
    }
    case EmitShape::Box:
      at = {random().range(-boxSize.x / 2, boxSize.x / 2), random().range(-boxSize.y / 2, boxSize.y / 2)};
      break;
  }
  if (shape != EmitShape::Circle || spread < 360) dir = turn(shape == EmitShape::Circle ? dir : Vec2{0, 1}, random().range(-spreadRad / 2, spreadRad / 2));
  Particle p;
  p.position = emitterToSim.apply(at);
  // Normalizing after the map keeps the emitter's scale out of the speed, which is in simulation
  // space units.
  p.velocity = emitterToSim.applyVector(dir).normalized() * draw(startSpeed);
  p.lifetime = std::max(draw(startLifetime), 1e-3f);
  p.size = draw(startSize);
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleEmitter::emit(int n) {
  if (n <= 0) return;
  // Emitter space to world, then world to simulation space; for the Local space the two cancel
  // out.
  const Affine toSim = simulationToWorld().inverse() * transform().world();
  const int room = std::max(0, maxParticles - particleCount());
  for (int i = 0; i < std::min(n, room); ++i) spawn(toSim);
}

void ParticleEmitter::update() {
  const Time& t = Engine::current().time();
  simulate(useRealTime ? t.unscaledDeltaTime() : t.deltaTime());
}

void ParticleEmitter::simulate(float dt) {
  if (dt <= 0) return;
  // Age and move.
  const Affine toWorld = simulationToWorld();
  // Gravity is given in world axes, so it is turned into the simulation space; particles of a
  // rotated emitter still fall down the world.
  const Vec2 g = toWorld.inverse().applyVector(gravity) * dt;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += g;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  // Particles that touch a collider are gone (the broom sweeps the dust).
  if (collision && !particles_.empty()) {
    if (auto* world = Engine::current().findService<PhysicsWorld>()) {
      // anyColliderAt() does not sync by itself, so pending collider changes are applied here
      // first.
      world->sync();
      std::erase_if(particles_, [&](const Particle& p) {
        return world->anyColliderAt(toWorld.apply(p.position), collisionLayers, collideWithTriggers);
      });
    }
  }

  // New particles over time.
  if (playing_) {
    elapsed_ += dt;
    if (!looping && elapsed_ > duration) {
      // Only the part of the step before the end emits: with a duration of 5 and a step of 0.05
      // that reaches 5.02, 0.03 is left.
      dt -= elapsed_ - duration;
      playing_ = false;
    }
    // The fraction carries over: 30 per second at steps of 1/60 adds 0.5, so one particle appears
    // every second step. Whole particles that find no room in emit() are not carried over.
    emitAccumulator_ += rateOverTime * std::max(dt, 0.f);
    const int n = static_cast<int>(emitAccumulator_);
    emitAccumulator_ -= static_cast<float>(n);
    emit(n);
  }
}

void ParticleEmitter::collectDraws(DrawSink& sink) {
  const Affine toWorld = simulationToWorld();
  const float depth = transform().position().z;
  SpriteQuad& q = quad_;
  q.sprite = sprite;
  q.blend = blend;
  q.sortingLayer = sortingLayer;
  q.sortingOrder = sortingOrder;
  q.depth = depth;
  for (const Particle& p : particles_) {
    const float f = p.lifetime > 0 ? clamp01(p.age / p.lifetime) : 1;
    const Color end{p.color.r * endColor.r, p.color.g * endColor.g, p.color.b * endColor.b, p.color.a * endColor.a};
    q.world = toWorld * scaleAt(p.position, p.size);
    q.tint = Color::lerp(p.color, end, f);
    sink.quad(q);
  }
}

}  // namespace eng
