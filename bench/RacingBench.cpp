// One frame of the racing quiz in full swing on its longest track: pointer, game logic, physics,
// the scenery strips and the rigs, no drawing. Four boxes are up, the truck cruises with its
// wheels turning and Brax talking in the cab, and a finger taps the right sum every second and a
// half, so a new question is drawn, the boost starts and the beacon flashes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/TransitionPlayButton.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "games/BuildList.h"
#include "games/Racing/Controller.h"
#include "games/Racing/RacingScene.h"
#include "games/Racing/RacingTrain.h"
#include "games/Racing/TrackFile.h"
#include "games/TouchPoint.h"

namespace {

Racing::Controller* playing(eng::Engine& engine) {
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(8);
  for (int i = 0; i < 3; ++i) engine.step();
  eng::Object* go = engine.scenes().active()->find("Racing");
  auto* c = go ? go->get<Racing::Controller>() : nullptr;
  if (!c) return nullptr;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 20; ++i) engine.step();
  return c;
}

int rightBox(const Racing::Controller& c) {
  for (std::size_t i = 0; i < c.answers.size(); ++i)
    if (c.answers[i] == c.operation.z) return static_cast<int>(i);
  return 0;
}

void BM_RacingFrameInFullSwing(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  // The longest track: the most road, the furthest finish.
  Racing::TrackFile content = Racing::loadTracks();
  std::sort(content.tracks.begin(), content.tracks.end(), [](const auto& a, const auto& b) { return a.finish > b.finish; });
  content.tracks.resize(std::min<std::size_t>(content.tracks.size(), 1));
  engine->scenes().buildList().set(9, "Racing", [content](eng::Scene&) { Racing::buildGame(content); });
  engine->service<eng::PointerDispatcher>();
  Racing::Controller* c = playing(*engine);
  if (!c) {
    state.SkipWithError("no racing scene");
    return;
  }
  c->awnserNum = Racing::awnsers::FOUR;
  c->GenerateSum();
  // It never ends: the finish and the post office's door are moved out of reach.
  c->finishLine->transform().setPosition(eng::Vec3{1e6f, 0, 0});
  if (eng::Object* door = engine->scenes().active()->find("Road/EndTrigger")) door->transform().setPosition(eng::Vec3{1e6f, 0, 0});
  int frame = 0;
  eng::Vec2 finger;
  for (auto _ : state) {
    const int phase = frame++ % 90;
    if (phase == 0) {
      finger = game::touchPoint(*c->boxes[static_cast<std::size_t>(rightBox(*c))]).value_or(eng::Vec2{});
      engine->input().press(finger);
    }
    if (phase == 1) engine->input().release(finger);
    engine->step();
  }
  state.counters["sums"] = c->questionsAsked;  // the taps did answer
  eng::log::clear();
}
BENCHMARK(BM_RacingFrameInFullSwing)->Unit(benchmark::kMicrosecond);

}  // namespace
