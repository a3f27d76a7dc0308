/*
 * Runs the game one frame at a time: start loads the first scene, and run repeats step until quit
 * is asked for or the frame limit is reached. The destructor takes everything down in order.
 * g_current makes the newest engine reachable from code that holds no reference to it.
 */
#include "engine/core/Engine.h"

#include <cassert>

#include "engine/core/Log.h"

namespace eng {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(std::unique_ptr<Platform> platform, Settings settings)
    : platform_(std::move(platform)), settings_(std::move(settings)), random_(settings_.seed), scheduler_(time_) {
  if (g_current) log::error("A second engine was created while one is running; the newest one is current");
  g_current = this;
}

Engine::~Engine() {
  if (!quitAnnounced_) {
    // Set before raising, and shared with run(), so quitting is raised once however the engine
    // ends.
    quitAnnounced_ = true;
    quitting();
  }
  // Scenes go while the scheduler, the services and g_current still exist, since component
  // destructors reach the engine through current().
  scenes_.unloadEverything();
  lifecycle_.flushDeletions();
  scheduler_.stopAll();
  while (!services_.empty()) services_.pop_back();
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::current() {
  assert(g_current && "no engine is running");
  return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

void Engine::start() {
  if (!scenes_.buildList().at(0)) {
    log::error("The build list has no scene at index 0; nothing to start");
    return;
  }
  scenes_.loadNow(0);
}

void Engine::step() {
  const int physicsSteps = time_.beginFrame(platform_->nextFrameSeconds());
  // quit() only sets a flag, so the rest of this frame still runs.
  if (!platform_->pollEvents(input_)) quit();
  input_.beginFrame(time_.frameCount());
  stage(Stage::Input)();

  for (int i = 0; i < physicsSteps; ++i) {
    lifecycle_.runFixedUpdate();
    stage(Stage::FixedStep)();
  }

  lifecycle_.runStartAndUpdate();
  scheduler_.resumeAll();
  lifecycle_.runLateUpdate();
  stage(Stage::LateUpdate)();
  scenes_.process(time_.frameCount());
  lifecycle_.flushDeletions();
  stage(Stage::Render)();
}

std::int64_t Engine::run(std::int64_t maxFrames) {
  std::int64_t frames = 0;
  // A negative maxFrames means no limit; 0 runs no frame but still announces quitting below.
  while (!quitRequested_ && (maxFrames < 0 || frames < maxFrames)) {
    step();
    ++frames;
  }
  if (!quitAnnounced_) {
    quitAnnounced_ = true;
    quitting();
  }
  return frames;
}

void Engine::quit() { quitRequested_ = true; }

}  // namespace eng
