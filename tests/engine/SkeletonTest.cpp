#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/io/Resources.h"
#include "tests/support/Headless.h"

namespace {

struct QuadSink : eng::DrawSink {
  std::vector<eng::SpriteQuad> quads;
  void quad(const eng::SpriteQuad& q) override { quads.push_back(q); }
};

struct Cheers : eng::Component, eng::AnimationEventListener {
  std::vector<std::int64_t> frames;
  void onAnimationEvent(const eng::AnimationEvent& e) override {
    if (e.name == "cheer") frames.push_back(eng::Engine::current().time().frameCount());
  }
};

class Skeleton : public test::Headless {
 protected:
  Skeleton() {
    buildList().set(0, "Empty", [](eng::Scene&) {});
    engine->start();
    eng::Object& o = eng::Object::create("Brax");
    rig = &o.add<eng::SkeletonAnimation>();
    cheers = &o.add<Cheers>();
    EXPECT_TRUE(rig->setRig("test_rig"));
    rig->state().started.subscribe([this](int, const std::string& n) { log.push_back(frame() + " start " + n); });
    rig->state().completed.subscribe([this](int, const std::string& n) { log.push_back(frame() + " end " + n); });
  }
  std::string frame() const { return std::to_string(engine->time().frameCount()); }
  eng::SkeletonAnimation* rig = nullptr;
  Cheers* cheers = nullptr;
  std::vector<std::string> log;
};

TEST_F(Skeleton, QueuedAnimationStartsWhenTheCurrentOneEnds) {
  rig->setAnimation(0, "ok", false);
  rig->addAnimation(0, "idle", true, 0);
  const std::int64_t f0 = engine->time().frameCount();
  frames(35);
  EXPECT_EQ(rig->state().current(0), "ok");
  frames(1);  // 36 frames = 0.6 s, the end of "ok"
  EXPECT_EQ(rig->state().current(0), "idle");
  frames(60);  // one pass of the looping idle
  const std::vector<std::string> expected = {
      std::to_string(f0 + 1) + " start ok", std::to_string(f0 + 36) + " end ok", std::to_string(f0 + 36) + " start idle",
      std::to_string(f0 + 96) + " end idle"};
  EXPECT_EQ(log, expected);
  ASSERT_EQ(cheers->frames.size(), 1u);
  EXPECT_EQ(cheers->frames[0], f0 + 18);  // "cheer" at 0.3 s
}

TEST_F(Skeleton, QueueWaitsItsDelayAndStartsAtOnceOnAnEmptyTrack) {
  rig->addAnimation(0, "ok", false);  // the pop-up's "open": an empty track plays it now
  frames(1);
  EXPECT_EQ(rig->state().current(0), "ok");
  rig->addAnimation(0, "idle", true, 0.25f);
  frames(35 + 14);
  EXPECT_EQ(rig->state().current(0), "ok") << "holding its last pose during the delay";
  frames(1);  // 0.6 + 0.25 s = 51 frames
  EXPECT_EQ(rig->state().current(0), "idle");
  // Queuing behind a loop waits for the end of the pass under way.
  frames(30);
  rig->addAnimation(0, "ok", false);
  frames(29);
  EXPECT_EQ(rig->state().current(0), "idle");
  frames(1);
  EXPECT_EQ(rig->state().current(0), "ok");
}

TEST_F(Skeleton, PoseDrawOrderClearFreezeSpeedAndTheCanvasVariant) {
  rig->transform().setPosition(eng::Vec3{2, 0, 1});
  rig->setAnimation(0, "ok", false);
  frames(18);  // the top of the jump: body up 0.5, arms at -120 and 120 degrees
  QuadSink sink;
  rig->collectDraws(sink);
  ASSERT_EQ(sink.quads.size(), 4u);
  const std::vector<std::string> order = {"test_rig/arm", "test_rig/body", "test_rig/head", "test_rig/arm"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(sink.quads[i].sprite, order[i]);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_LT(sink.quads[i].depth, sink.quads[i - 1].depth);
  EXPECT_NEAR(sink.quads[1].world.ty, 0.5f, 1e-3);   // body
  EXPECT_NEAR(sink.quads[2].world.ty, 1.6f, 1e-3);   // head rides on the body
  EXPECT_NEAR(sink.quads[2].world.tx, 2.f, 1e-3);
  EXPECT_NEAR(sink.quads[3].world.b, std::sin(120 * eng::kDegToRad), 1e-3);  // right arm turned

  rig->setFrozen(true);
  frames(10);
  EXPECT_NEAR(rig->state().trackTime(0), 0.3f, 1e-4);
  rig->setFrozen(false);
  rig->setTimeScale(2);
  frames(6);
  EXPECT_NEAR(rig->state().trackTime(0), 0.5f, 1e-4);

  rig->clearTrack(0);
  sink.quads.clear();
  rig->collectDraws(sink);
  EXPECT_NEAR(sink.quads[1].world.ty, 0, 1e-5) << "back to rest";
  EXPECT_EQ(rig->state().current(0), "");

  auto& ui = eng::Object::create("PuzzleBox").add<eng::SkeletonGraphic>();
  ASSERT_TRUE(ui.setRig("test_rig"));
  sink.quads.clear();
  ui.collectDraws(sink);
  EXPECT_NEAR(sink.quads[2].world.ty, 110, 1e-3);  // 1.1 rig units at 100 canvas units each
}

TEST_F(Skeleton, UnknownAnimationIsLoggedAndChangesNothing) {
  rig->setAnimation(0, "idle", true);
  EXPECT_FALSE(rig->setAnimation(0, "dance", true));
  EXPECT_FALSE(rig->addAnimation(0, "dance", true));
  EXPECT_TRUE(eng::log::contains("no animation 'dance'"));
  frames(2);
  EXPECT_EQ(rig->state().current(0), "idle");
}

TEST(SkeletonRigFiles, BrokenRigsAreRefusedWithFileAndField) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {"[1, 2]", "not a JSON object"},
      {R"({"parts": []})", "'parts' must be a non-empty list"},
      {R"({"parts": [{"name": "a"}, {"name": "a"}]})", "used twice"},
      {R"({"parts": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "parts[0]: 'parent' must name a part listed before"},
      {R"({"parts": [{"name": "a"}], "animations": {"go": {"parts": {"z": {"x": [[0, 1]]}}}}})", "animations.go.parts.z"},
      {R"({"parts": [{"name": "a"}], "animations": {"go": {"parts": {"a": {"x": [[0]]}}}}})", "animations.go.parts.a.x"},
      {R"({"parts": [{"name": "a"}], "animations": {"go": {"events": [{"name": "e"}]}}})", "animations.go.events"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    eng::log::clear();
    EXPECT_FALSE(eng::RigData::parse(c.json, "art/x/rig.json", "x"));
    EXPECT_TRUE(eng::log::contains("art/x/rig.json"));
    EXPECT_TRUE(eng::log::contains(c.message));
  }
}

TEST(SkeletonRigFiles, TestRigNamesSpritesThatExist) {
  const auto rig = eng::RigData::load("test_rig");
  ASSERT_TRUE(rig);
  EXPECT_EQ(rig->parts.size(), 4u);
  for (const auto& p : rig->parts) EXPECT_TRUE(eng::resources::find("art/" + p.sprite + ".svg")) << p.sprite;
  ASSERT_TRUE(rig->findAnimation("ok"));
  EXPECT_FLOAT_EQ(rig->findAnimation("ok")->duration, 0.6f);
  EXPECT_EQ(rig->findAnimation("ok")->events.size(), 1u);
}

}  // namespace
