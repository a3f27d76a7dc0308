/*
 * Drives skeletal animation from both ends: played frame by frame inside a headless engine, and
 * parsed from JSON text with no engine. The engine tests share a fixture holding one animated
 * object, a log of starts and ends, and a recorder of events, each stamped with the frame count,
 * so timing is checked to the exact frame at 60 frames a second. The file tests begin with one
 * small valid rig, change a copy and look at the parse result, the log lines or the sampled pose.
 * The frame counts in the engine tests rest on the lengths of the test rig's animations.
 */
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/io/Resources.h"
#include "tests/support/Headless.h"

namespace {

// Keeps the quads in the order they are handed over, so a test can check both draw order and
// depth. It only appends: clear quads before collecting a second time, or the old ones stay at the
// front.
struct QuadSink : eng::DrawSink {
  std::vector<eng::SpriteQuad> quads;
  void quad(const eng::SpriteQuad& q) override { quads.push_back(q); }
};

// Sits on the same object as the rig and notes the frame in which each "cheer" event arrives;
// events of other names are ignored.
struct Cheers : eng::Component, eng::AnimationEventListener {
  std::vector<std::int64_t> frames;
  void onAnimationEvent(const eng::AnimationEvent& e) override {
    if (e.name == "cheer") frames.push_back(eng::Engine::current().time().frameCount());
  }
};

class Skeleton : public test::Headless {
 protected:
  // The scene list is filled before the engine starts, and the object is created after that, so it
  // belongs to a running engine. Both subscriptions write to the one log, so its order is the
  // order in which starts and ends were reported.
  Skeleton() {
    buildList().set(0, "Empty", [](eng::Scene&) {});
    engine->start();
    eng::Object& o = eng::Object::create("Brax");
    rig = &o.add<eng::SkeletonAnimation>();
    cheers = &o.add<Cheers>();
    EXPECT_TRUE(rig->setRig("test_rig"));
    // frame() is read inside the callback, so an entry carries the frame in which the change
    // happened, not the one in which the animation was asked for.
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
  // Taken before any frame runs, so the nth frame after it has the count f0 + n. The start of "ok"
  // is expected at f0 + 1: it is reported by the first update, not inside setAnimation.
  const std::int64_t f0 = engine->time().frameCount();
  frames(35);
  EXPECT_EQ(rig->state().current(0), "ok");
  frames(1);  // 36 frames = 0.6 s, the end of "ok"
  EXPECT_EQ(rig->state().current(0), "idle");
  // "idle" starts at f0 + 36 and its first pass ends 60 frames later, at f0 + 96. A loop reports
  // an end for a finished pass although it goes on playing, and reports no new start.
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
  // With the one frame already run this makes 50, one short of the 51 at which the delay is over.
  // The 0.25 s count from the end of "ok", not from the call.
  frames(35 + 14);
  EXPECT_EQ(rig->state().current(0), "ok") << "holding its last pose during the delay";
  frames(1);  // 0.6 + 0.25 s = 51 frames
  EXPECT_EQ(rig->state().current(0), "idle");
  // Queuing behind a loop waits for the end of the pass under way.
  frames(30);
  // The loop is 30 frames into its 60-frame pass here, so "ok" has to wait 30 more: after 29
  // "idle" still plays, and the next frame switches.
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
  // Depth must fall strictly from quad to quad: equal depths would leave the order of overlapping
  // parts open.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_LT(sink.quads[i].depth, sink.quads[i - 1].depth);
  EXPECT_NEAR(sink.quads[1].world.ty, 0.5f, 1e-3);   // body
  // The head rests 1.1 over the root and inherits the body's 0.5, which gives 1.6. Its x of 2
  // comes from the object's own position.
  EXPECT_NEAR(sink.quads[2].world.ty, 1.6f, 1e-3);   // head rides on the body
  EXPECT_NEAR(sink.quads[2].world.tx, 2.f, 1e-3);
  // b is the sine part of the matrix, about 0.866 for an arm turned 120 degrees at scale 1.
  EXPECT_NEAR(sink.quads[3].world.b, std::sin(120 * eng::kDegToRad), 1e-3);  // right arm turned

  rig->setFrozen(true);
  frames(10);
  // Track time stays at 18 / 60 = 0.3 s, however many frames pass while frozen.
  EXPECT_NEAR(rig->state().trackTime(0), 0.3f, 1e-4);
  rig->setFrozen(false);
  rig->setTimeScale(2);
  frames(6);
  // Six frames at double speed add 6 * 2 / 60 = 0.2 s to the 0.3 held during the freeze. The sum,
  // 0.5, is still short of the 0.6 s end, so "ok" is on the track when it is cleared below.
  EXPECT_NEAR(rig->state().trackTime(0), 0.5f, 1e-4);

  rig->clearTrack(0);
  // Without this, index 1 would still be the body quad collected at the top of the jump.
  sink.quads.clear();
  rig->collectDraws(sink);
  EXPECT_NEAR(sink.quads[1].world.ty, 0, 1e-5) << "back to rest";
  // A track with nothing on it reports an empty name.
  EXPECT_EQ(rig->state().current(0), "");
}

TEST_F(Skeleton, AUserInterfaceRigIsDrawnByItsCanvasAtItsPivot) {
  // Takes the fixture's rig out of the scene, so only the canvas one is drawn. The rig and cheers
  // pointers must not be used after this.
  rig->object().destroy();
  // A white background gives the uncovered pixels a known colour to compare with.
  eng::Object::create("Camera").add<eng::Camera>().background = eng::Color::white();
  eng::Object& canvas = eng::Object::create("Canvas");
  canvas.add<eng::Canvas>();
  eng::Object& box = eng::Object::create("PuzzleBox", &canvas);
  eng::RectTransform::of(box).place({0, 0}, {100, 100}, {200, 150});  // its pivot 200 x 150 from the bottom left
  auto& ui = box.add<eng::SkeletonGraphic>();
  ASSERT_TRUE(ui.setRig("test_rig"));
  EXPECT_FALSE(ui.raycastTarget) << "a rig takes no presses unless asked";
  ui.setAnimation(0, "ok", false);
  frames(18);  // the top of the jump: the body 0.5 rig units up
  auto& renderer = engine->service<eng::Renderer>();
  renderer.renderNow();
  const eng::Color orange = eng::Color::rgb(0xF28C28);
  // Adds up the differences of red, green and blue and leaves alpha out, so small rounding in the
  // drawn colour passes.
  auto near = [](eng::Color a, eng::Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.1f; };
  // Rows count from the bottom here: the pivot is at 150, so row 200 lies half a rig unit above it
  // and row 120 lies 30 pixels below it.
  EXPECT_TRUE(near(renderer.pixel(200, 200), orange)) << "the body, 100 canvas units a rig unit, half a unit up";
  EXPECT_TRUE(near(renderer.pixel(200, 120), eng::Color::white())) << "below the jumping body";
  // At canvas scale 1 a rig unit is 100 pixels, so a point 1.1 units up lands at 150 + 110 = 260.
  const eng::Affine at = ui.placement(eng::RectTransform::of(box).screenRect(), 1);
  EXPECT_NEAR(at.apply({0, 1.1f}).y, 260, 1e-3);  // the head's rest place, 1.1 rig units over the pivot
}

// Both calls must report failure by returning false, and the loop already on the track has to play
// on as if they had not been made.
TEST_F(Skeleton, UnknownAnimationIsLoggedAndChangesNothing) {
  rig->setAnimation(0, "idle", true);
  EXPECT_FALSE(rig->setAnimation(0, "dance", true));
  EXPECT_FALSE(rig->addAnimation(0, "dance", true));
  EXPECT_TRUE(eng::log::contains("no animation 'dance'"));
  frames(2);
  EXPECT_EQ(rig->state().current(0), "idle");
}

// A small rig in the file format, each case breaking one field of it.
nlohmann::json tinyRig() {
  // Parses the text anew on each call, so a caller may damage its copy without touching the next
  // one. The body is listed before the head because a parent has to come before its children.
  return nlohmann::json::parse(R"({
    "name": "x", "pixelsPerUnit": 100,
    "parts": [
      {"name": "body", "sprite": "test_rig/body", "parent": null, "position": [0, 0], "rotation": 0,
       "scale": [1, 1], "pivot": [0.5, 0], "order": 0},
      {"name": "head", "sprite": "test_rig/head", "parent": "body", "position": [0, 1.5], "rotation": 0,
       "scale": [1, 1], "pivot": [0.5, 0.1], "order": 1}
    ],
    "animations": {
      "go": {"duration": 1, "loop": false, "events": [{"time": 0.5, "name": "cheer"}],
             "timelines": {"body": {"position": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [0, 1]}]},
                           "head": {"sprite": [{"time": 0, "value": "test_rig/head"}]}}}
    }
  })");
}

TEST(SkeletonRigFiles, BrokenRigsAreRefusedWithOneLineNamingFileAndField) {
  eng::log::clear();
  // The unchanged rig must parse first. Otherwise the refusals below could come from a fault in
  // the base rig and not from the field each case breaks.
  ASSERT_TRUE(eng::RigData::parse(tinyRig().dump(), "art/x/rig.json", "x")) << eng::log::lines().back().text;
  using nlohmann::json;
  // breakIt edits the rig in place. message is only a piece of the expected line, so it may leave
  // out the front of the field's path or the end of the sentence.
  struct Case {
    std::function<void(json&)> breakIt;
    const char* message;
  };
  // Key times must lie within 0 to the duration and rise strictly: with a duration of 1, a key at
  // 1.5 is outside, and a second key at 0 does not come after the first one at 0. Swapping the two
  // parts puts the head before the body it names as parent, which is refused as well.
  const std::vector<Case> cases = {
      {[](json& r) { r = json::array({1, 2}); }, "art/x/rig.json: is not a JSON object"},
      {[](json& r) { r.erase("name"); }, "name: must be"},
      {[](json& r) { r["pixelsPerUnit"] = 50; }, "pixelsPerUnit: must be 100"},
      {[](json& r) { r["parts"] = json::array(); }, "parts: must be a non-empty list"},
      {[](json& r) { r["parts"][1]["name"] = "body"; }, "parts[1] 'body'.name: is used twice"},
      {[](json& r) { std::swap(r["parts"][0], r["parts"][1]); }, "parts[0] 'head'.parent: must name a part listed before"},
      {[](json& r) { r["parts"][1].erase("parent"); }, "parts[1] 'head'.parent: is missing"},
      {[](json& r) { r["parts"][1]["pivot"] = {0.5}; }, "parts[1] 'head'.pivot: must be [x, y]"},
      {[](json& r) { r["parts"][0]["rotation"] = "left"; }, "parts[0] 'body'.rotation: must be a number"},
      {[](json& r) { r["parts"][0]["order"] = 1.5; }, "parts[0] 'body'.order: must be a whole number"},
      {[](json& r) { r["parts"][0]["sprite"] = "../../etc/passwd"; }, "parts[0] 'body'.sprite: must be a sprite name"},
      {[](json& r) { r["animations"]["go"]["duration"] = 0; }, "animations.go.duration: must be a number of seconds above 0"},
      {[](json& r) { r["animations"]["go"].erase("loop"); }, "animations.go.loop: must be true or false"},
      {[](json& r) { r["animations"]["go"]["timelines"]["tail"] = json::object(); }, "animations.go.timelines.tail: no such part"},
      {[](json& r) { r["animations"]["go"]["timelines"]["body"]["wobble"] = json::array(); },
       "animations.go.timelines.body.wobble: unknown channel"},
      {[](json& r) { r["animations"]["go"]["timelines"]["body"]["position"][1]["time"] = 1.5; },
       "timelines.body.position[1].time: 1.5 is outside 0 to the duration 1"},
      {[](json& r) { r["animations"]["go"]["timelines"]["body"]["position"][1]["time"] = 0; },
       "timelines.body.position[1].time: 0 does not come after"},
      {[](json& r) { r["animations"]["go"]["timelines"]["body"]["position"][1]["value"] = 3; },
       "timelines.body.position[1].value: must be [x, y]"},
      {[](json& r) { r["animations"]["go"]["timelines"]["body"]["position"][0]["curve"] = "bouncy"; },
       "timelines.body.position[0].curve: must be"},
      {[](json& r) { r["animations"]["go"]["timelines"]["head"]["sprite"][0]["value"] = 7; },
       "timelines.head.sprite[0].value: must be a sprite name"},
      {[](json& r) { r["animations"]["go"]["events"][0]["time"] = 2; }, "animations.go.events[0].time: 2 is outside"},
      {[](json& r) { r["animations"]["go"]["events"][0].erase("name"); }, "animations.go.events[0]: needs a 'name'"},
  };
  for (const Case& c : cases) {
    json rig = tinyRig();
    c.breakIt(rig);
    SCOPED_TRACE(rig.dump());
    // Drops the lines of the case before, so the count below belongs to this rig alone.
    eng::log::clear();
    EXPECT_FALSE(eng::RigData::parse(rig.dump(), "art/x/rig.json", "x"));
    // One mistake gives one line, even when it causes others: renaming the head to "body" also
    // leaves the "head" timeline without a part, yet only the double name may be reported. Being
    // an ASSERT, it also guards the reads of the first line below.
    ASSERT_EQ(eng::log::lines().size(), 1u);
    EXPECT_NE(eng::log::lines()[0].text.find("art/x/rig.json"), std::string::npos) << eng::log::lines()[0].text;
    EXPECT_NE(eng::log::lines()[0].text.find(c.message), std::string::npos) << eng::log::lines()[0].text;
  }
  eng::log::clear();
  // Text cut off in the middle is not JSON at all, so there is no field to name, only the file.
  EXPECT_FALSE(eng::RigData::parse("{\"parts\": [", "art/x/rig.json", "x"));
  EXPECT_TRUE(eng::log::contains("art/x/rig.json: is not valid JSON"));
}

TEST(SkeletonRigFiles, AMissingPictureIsLoggedAndOnlyThatPartGoesBlank) {
  nlohmann::json rig = tinyRig();
  // The name is well formed but has no picture behind it. Unlike a malformed name, which refuses
  // the whole rig, this leaves the rig usable with an empty sprite name on that part.
  rig["parts"][1]["sprite"] = "test_rig/hat";
  eng::log::clear();
  const auto data = eng::RigData::parse(rig.dump(), "art/x/rig.json", "x");
  ASSERT_TRUE(data);
  EXPECT_TRUE(eng::log::contains("art/x/rig.json: parts[1] 'head'.sprite: 'test_rig/hat' has no file assets/art/test_rig/hat.svg"));
  EXPECT_EQ(data->parts[1].sprite, "");
  EXPECT_EQ(data->parts[0].sprite, "test_rig/body");
}

TEST(SkeletonRigFiles, CurvesEaseStepAndSwapPicturesRelativeToRest) {
  nlohmann::json rig = tinyRig();
  auto& body = rig["animations"]["go"]["timelines"]["body"];
  // A key's curve rules the stretch from that key to the next: smooth from 0 to 0.5 s, then 90
  // degrees held until 0.8 s.
  body["rotation"] = nlohmann::json::parse(R"([{"time": 0, "value": 0, "curve": "smooth"}, {"time": 0.5, "value": 90, "curve": "step"},
                                               {"time": 0.8, "value": 0}])");
  // A rest place and a rest scale other than 0 and 1 make it visible whether the keys replace the
  // rest values or build on them.
  rig["parts"][0]["position"] = {2, 0};
  rig["parts"][0]["scale"] = {2, 2};
  body["scale"] = nlohmann::json::parse(R"([{"time": 0, "value": [1, 1]}, {"time": 1, "value": [2, 0.5]}])");
  rig["animations"]["go"]["timelines"]["head"]["sprite"] =
      nlohmann::json::parse(R"([{"time": 0.2, "value": "test_rig/body"}, {"time": 0.6, "value": "test_rig/arm"}])");
  auto data = eng::RigData::parse(rig.dump(), "art/x/rig.json", "x");
  ASSERT_TRUE(data);
  // The parsed data is moved into the state, so data must not be read from here on.
  eng::SkeletonState state(std::make_shared<const eng::RigData>(std::move(*data)));
  EXPECT_EQ(state.sprite(1), "test_rig/head") << "rest picture before anything plays";
  state.setAnimation(0, "go", false);
  struct Sample {
    float time, x, y, degrees, scaleX;
    const char* head;
  };
  // Smooth easing is 3u² - 2u³ over the stretch. At 0.1 s u is 0.1 / 0.5 = 0.2, so the turn is 90
  // * (0.12 - 0.016) = 9.36 degrees. Scale x runs from 1 to 2 in one second on a rest scale of 2,
  // which gives 2 * 1.1 = 2.2 at the same moment.
  const Sample samples[] = {
      {0.1f, 2, 0.1f, 90 * (0.04f * 3 - 0.008f * 2), 2 * 1.1f, "test_rig/body"},  // before the first sprite key: its value
      {0.25f, 2, 0.25f, 90 * 0.5f, 2 * 1.25f, "test_rig/body"},                     // smooth: half way at the middle
      {0.7f, 2, 0.7f, 90, 2 * 1.7f, "test_rig/arm"},                                 // step: held until the next key
      {1.0f, 2, 1.0f, 0, 4, "test_rig/arm"},                                        // after the last key: its value
  };
  float at = 0;
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.time);
    // update takes the time passed, not a position, so the samples must be listed in rising order;
    // the steps are 0.1, 0.15, 0.45 and 0.3 s.
    state.update(s.time - at);
    at = s.time;
    const eng::Affine& b = state.pose()[0];
    EXPECT_NEAR(b.tx, s.x, 1e-4);
    EXPECT_NEAR(b.ty, s.y, 1e-4) << "position keys add to the rest position, linear by default";
    // a and b are the x axis after turning and scaling: their angle is the rotation and their
    // length the scale along x.
    EXPECT_NEAR(std::atan2(b.b, b.a) * eng::kRadToDeg, s.degrees, 1e-2);
    EXPECT_NEAR(std::hypot(b.a, b.b), s.scaleX, 1e-4) << "scale keys multiply the rest scale";
    EXPECT_EQ(state.sprite(1), s.head);
  }
}

TEST(SkeletonRigFiles, TestRigNamesSpritesThatExist) {
  const auto rig = eng::RigData::load("test_rig");
  ASSERT_TRUE(rig);
  EXPECT_EQ(rig->parts.size(), 4u);
  for (const auto& p : rig->parts) EXPECT_TRUE(eng::resources::find("art/" + p.sprite + ".svg")) << p.sprite;
  ASSERT_TRUE(rig->findAnimation("ok"));
  // The engine tests above count on this length: 0.6 s is their 36 frames.
  EXPECT_FLOAT_EQ(rig->findAnimation("ok")->duration, 0.6f);
  EXPECT_EQ(rig->findAnimation("ok")->events.size(), 1u);
}

// An event may be reached by tolerance in one update or by passing it in the next, but must not be
// counted in both. The four steps end at about 0.7 s of a 1 s animation, so even the loop has no
// second pass that could fire it again.
TEST(SkeletonEvents, EventAHairAfterAFrameEndFiresOnceNotAgainNextFrame) {
  nlohmann::json rig = tinyRig();
  rig["animations"]["go"]["events"] = nlohmann::json::parse(R"([{"time": 0.5, "name": "word"}])");
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "once");
    rig["animations"]["go"]["loop"] = loop;
    auto data = eng::RigData::parse(rig.dump(), "art/x/rig.json", "x");
    ASSERT_TRUE(data);
    eng::SkeletonState state(std::make_shared<const eng::RigData>(std::move(*data)));
    std::vector<float> fired;
    float now = 0;
    state.eventFired.subscribe([&](int, const std::string&, const eng::AnimationEvent&) { fired.push_back(now); });
    state.setAnimation(0, "go", loop);
    // frame times that add up in floats to a few millionths short of the key
    for (const float dt : {0.25f, 0.25f - 4e-6f, 0.1f, 0.1f}) {
      // After the second step the sum is 0.499996, just short of the key at 0.5. The time is
      // advanced before the update, so fired holds the end of the frame that sent the event.
      now += dt;
      state.update(dt);
    }
    EXPECT_EQ(fired.size(), 1u);
  }
}

}  // namespace
