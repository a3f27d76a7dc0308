/*
 * Drives a particle emitter inside a running headless scene and checks its live particles and the
 * quads it draws. Each test sets the emitter's public fields, starts it with emit or play, then
 * steps time with frames, at 60 to the second. Emitting takes effect at once, so counts and start
 * positions can be checked before a frame runs. Drawing is checked by passing a recording sink to
 * collectDraws.
 */
#include "engine/particles/ParticleEmitter.h"
#include "tests/engine/PhysicsFixture.h"

namespace {

// Keeps a copy of each quad, in the order drawn, so that tests can look at them after collectDraws
// returns.
struct QuadSink : eng::DrawSink {
  std::vector<eng::SpriteQuad> quads;
  void quad(const eng::SpriteQuad& q) override { quads.push_back(q); }
};

using Particles = test::PhysicsScene;

eng::ParticleEmitter& emitter(eng::Vec2 at = {}) {
  eng::Object& o = eng::Object::create("Stars");
  o.transform().setPosition(at);
  return o.add<eng::ParticleEmitter>();
}

TEST_F(Particles, BurstOfNHasNLiveParticlesUntilTheirLivesEnd) {
  auto& e = emitter();
  e.startLifetime = {0.8f, 1.0f};
  e.startSpeed = {0.5f, 25};
  e.startSize = {0.3f, 1};
  e.emit(25);
  EXPECT_EQ(e.particleCount(), 25);
  for (const auto& p : e.particles()) {
    EXPECT_GE(p.lifetime, 0.8f);
    EXPECT_LE(p.lifetime, 1.0f);
    EXPECT_GE(p.velocity.length(), 0.5f - 1e-4f);
    EXPECT_LE(p.velocity.length(), 25 + 1e-3f);
  }
  // 47 / 60 = 0.783 s is just short of the shortest life, 0.8 s. The next 14 frames bring it to 61
  // / 60 = 1.017 s, past the longest.
  frames(47);  // 0.78 s
  EXPECT_EQ(e.particleCount(), 25);
  frames(14);  // past 1 s
  EXPECT_EQ(e.particleCount(), 0);

  e.maxParticles = 300;
  e.startLifetime = 10;
  e.emit(200);
  e.emit(200);
  // The two bursts ask for 400, and the count ends at the cap of 300.
  EXPECT_EQ(e.particleCount(), 300);
  e.clear();
  EXPECT_EQ(e.particleCount(), 0);
}

TEST_F(Particles, RateOverTimeEmitsWhilePlayingAndStopsWhenTold) {
  auto& e = emitter();
  e.rateOverTime = 30;
  e.startLifetime = 100;
  frames(30);
  EXPECT_EQ(e.particleCount(), 0) << "not playing yet";
  e.play();
  frames(60);
  // 30 a second for 60 frames makes 30. The margin of 1 allows for a particle falling just before
  // or after the last frame, and the 100 s life keeps deaths out of the count.
  EXPECT_NEAR(e.particleCount(), 30, 1);
  e.stop();
  frames(30);
  EXPECT_NEAR(e.particleCount(), 30, 1) << "stopped: live ones stay, no new ones";
  e.stop(true);
  EXPECT_EQ(e.particleCount(), 0);

  e.looping = false;
  e.duration = 0.5f;
  e.play();
  frames(120);
  // Without looping, emission ends after 0.5 s, so 30 * 0.5 = 15 even though 120 frames last 2 s.
  // The emitter also stops playing by itself.
  EXPECT_NEAR(e.particleCount(), 15, 1);
  EXPECT_FALSE(e.isPlaying());
}

TEST_F(Particles, SimulationSpaceDecidesWhetherParticlesFollowTheEmitter) {
  struct Case {
    eng::SimulationSpace space;
    float expectedX;  // a resting particle after the emitter moved from 0 to 5 (the custom one to 2)
  };
  const Case cases[] = {{eng::SimulationSpace::World, 0}, {eng::SimulationSpace::Local, 5}, {eng::SimulationSpace::Custom, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.space));
    auto& e = emitter();
    eng::Object& custom = eng::Object::create("Space");
    e.space = c.space;
    // Set in all three cases; the expected 0 and 5 show that World and Local ignore it.
    e.customSpace = &custom;
    // With no speed of its own, the particle can be displaced only by the space it lives in.
    e.startSpeed = 0;
    e.startLifetime = 10;
    e.emit(1);
    e.transform().setPosition(eng::Vec2{5, 0});
    custom.transform().setPosition(eng::Vec2{2, 0});
    frames(1);
    QuadSink sink;
    e.collectDraws(sink);
    ASSERT_EQ(sink.quads.size(), 1u);
    EXPECT_NEAR(sink.quads[0].world.tx, c.expectedX, 1e-4);
    e.object().destroy();
    custom.destroy();
    frames(1);
  }
}

TEST_F(Particles, GravityShapesAndDrawnQuads) {
  auto& e = emitter({1, 1});
  e.startSpeed = 0;
  e.startLifetime = 2;
  e.startSize = 0.5f;
  e.gravity = {0, -10};
  e.shape = eng::EmitShape::Box;
  e.boxSize = {4, 2};
  e.blend = eng::BlendMode::Additive;
  e.sprite = "particles/dust";
  e.startColor = eng::Color::rgb(0xFFD23F);
  e.endColor = eng::Color::white().withAlpha(0);
  e.sortingOrder = 7;
  e.emit(50);
  // Positions are relative to the emitter: the box reaches 2 and 1 from its centre, although the
  // emitter stands at (1, 1).
  for (const auto& p : e.particles()) {
    EXPECT_LE(std::fabs(p.position.x), 2.f);
    EXPECT_LE(std::fabs(p.position.y), 1.f);
  }
  const float y0 = e.particles()[0].position.y;
  frames(60);  // 1 s of fall: close to 5 units
  // 10 / 2 * 1 s squared is 5. Stepping the velocity before the position would give 5.08, which
  // the margin of 0.1 still admits.
  EXPECT_NEAR(e.particles()[0].position.y - y0, -5, 0.1);

  QuadSink sink;
  e.collectDraws(sink);
  ASSERT_EQ(sink.quads.size(), 50u);
  const auto& q = sink.quads[0];
  EXPECT_EQ(q.sprite, "particles/dust");
  EXPECT_EQ(q.blend, eng::BlendMode::Additive);
  EXPECT_EQ(q.sortingOrder, 7);
  EXPECT_FLOAT_EQ(q.world.a, 0.5f);
  EXPECT_NEAR(q.tint.a, 0.5f, 0.02f);  // half its life: half faded
  // Adds the emitter's x of 1 to the particle's own. This relies on quads coming in the same order
  // as particles().
  EXPECT_NEAR(q.world.tx, 1 + e.particles()[0].position.x, 1e-4);

  auto& ring = emitter();
  ring.shape = eng::EmitShape::Circle;
  ring.radius = 2;
  ring.startSpeed = 1;
  ring.emit(40);
  for (const auto& p : ring.particles()) {
    EXPECT_LE(p.position.length(), 2.0001f);
    // A velocity that points away from the centre has a positive dot product with the position;
    // the small margin covers rounding.
    EXPECT_GT(eng::Vec2::dot(p.position, p.velocity), -1e-4f) << "aimed outward";
  }
}

TEST_F(Particles, ColliderSweepsAwayTheParticlesItTouches) {
  auto& dust = emitter();
  dust.shape = eng::EmitShape::Box;
  dust.boxSize = {10, 1};
  dust.startSpeed = 0;
  // Long life and no speed leave the collider as the one cause of a falling count.
  dust.startLifetime = 1000;
  dust.collision = true;
  dust.maxParticles = 2000;
  dust.emit(2000);
  frames(1);
  EXPECT_EQ(dust.particleCount(), 2000);
  eng::Object& broom = box("Broom", {-4, 0}, {1, 3}, true);
  broom.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
  int before = dust.particleCount();
  // The broom is 1 wide and moves by 1, so its nine positions join without a gap, and each reaches
  // about 200 fresh particles. At a height of 3 it covers the whole 1-unit floor.
  for (int i = 0; i <= 8; ++i) {  // sweep from x = -4 to x = 4
    broom.transform().setPosition(eng::Vec2{-4.f + i, 0});
    frames(1);
    EXPECT_LT(dust.particleCount(), before) << "step " << i;
    before = dust.particleCount();
  }
  // What remains lies outside the swept band (x from -4.5 to 4.5).
  for (const auto& p : dust.particles()) EXPECT_GT(std::fabs(p.position.x), 4.5f - 1e-3f);
  EXPECT_GT(dust.particleCount(), 0);
  // Two strips of 0.5 remain out of a width of 10, so about 200 of the 2000 are expected.
  EXPECT_LT(dust.particleCount(), 300);  // about a tenth of the floor was not swept
}

}  // namespace
