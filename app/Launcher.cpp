#include "app/Launcher.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Monkey.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/Screenshot.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Renderer.h"
#include "games/Autoplay.h"
#include "games/BotRun.h"
#include "games/Bots.h"
#include "games/BuildList.h"
#include "menus/MenuStyleSwitch.h"

namespace app {
namespace {

std::unique_ptr<eng::Platform> makePlatform(const Options& options) {
  if (options.headless) return std::make_unique<eng::HeadlessPlatform>();
  std::string error;
  eng::SdlPlatform::WindowOptions window;
  window.fullscreen = options.fullscreen;
  window.gpu = options.renderer == Options::Renderer::Gpu;
  if (auto sdl = eng::SdlPlatform::open(error, window)) return sdl;
  std::fprintf(stderr, "quorvalen: %s; without a display run with --headless (for example: quorvalen --headless --frames 120)\n",
               error.c_str());
  return nullptr;
}

void goToStartScene(eng::Engine& engine, const std::string& scene) {
  int index = -1;
  auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
  if (ec == std::errc() && end == scene.data() + scene.size())
    engine.scenes().load(index);
  else
    engine.scenes().load(scene);
}

/// Makes the engine for the options, with the game's scenes, started and on its way to the
/// start scene; null (after one line on stderr) when no platform could be opened.
std::unique_ptr<eng::Engine> openGame(const Options& options) {
  std::unique_ptr<eng::Platform> platform = makePlatform(options);
  if (!platform) return nullptr;
  menus::ForceMenuStyle(options.menu);
  eng::Settings settings;
  settings.startScene = options.scene;
  settings.dataFolder = options.dataDir;
  settings.locale = options.locale;
  settings.seed = options.seed.value_or(0);
  settings.developer = options.developer;
  settings.autoplay = options.autoplay;
  auto engine = std::make_unique<eng::Engine>(std::move(platform), settings);
  game::registerScenes(engine->scenes().buildList());
  engine->start();
  if (!options.scene.empty()) goToStartScene(*engine, options.scene);
  engine->service<eng::Renderer>();
  engine->service<eng::PointerDispatcher>();
  return engine;
}

/// The keys the monkey presses: the back key and Space, and with --dev the developer keys (W
/// wins, S skips the transition, 1 to 4 choose a chapter in the sub-menu).
std::vector<eng::Key> monkeyKeys(bool developer) {
  if (!developer) return {eng::Key::Escape, eng::Key::Space};
  return {eng::Key::Escape, eng::Key::Space, eng::Key::W,    eng::Key::S,
          eng::Key::Num1,   eng::Key::Num2,  eng::Key::Num3, eng::Key::Num4};
}

std::string keyName(eng::Key k) {
  if (k == eng::Key::Escape) return "back";
  if (k == eng::Key::Space) return "Space";
  if (k >= eng::Key::Num0 && k <= eng::Key::Num9) return std::string(1, char('0' + (int(k) - int(eng::Key::Num0))));
  if (k >= eng::Key::A && k <= eng::Key::Z) return std::string(1, char('A' + (int(k) - int(eng::Key::A))));
  return "key " + std::to_string(int(k));
}

/// Feeds the monkey's actions until they are all done (or the frame limit), then a few
/// frames more so the last release and its consequences run; 0 when no error was logged since
/// `errorsBefore` (taken at launch, so a start scene that was refused fails the run too). When
/// the monkey quits the game (the back key on the title screen), the game is started again, as
/// a child would, and the monkey goes on where it was.
int runMonkey(std::unique_ptr<eng::Engine>& engine, const Options& options, std::int64_t errorsBefore) {
  engine->service<eng::Monkey>().start(options.monkey, options.seed.value_or(0), monkeyKeys(options.developer));
  std::int64_t frames = 0;
  int restarts = 0;
  const auto withinLimit = [&] { return options.frames < 0 || frames < options.frames; };
  for (;;) {
    auto& monkey = engine->service<eng::Monkey>();
    while (!engine->quitRequested() && !monkey.done() && withinLimit()) {
      engine->step();
      ++frames;
    }
    if (!engine->quitRequested() || monkey.done() || !withinLimit()) break;
    const eng::Monkey::Progress progress = monkey.progress();
    eng::log::info("Monkey: the game quit after {} actions; starting it again", progress.done);
    engine->run(0);  // the quit runs its course: the game's own handlers see it
    engine.reset();
    engine = openGame(options);
    if (!engine) return 1;
    engine->service<eng::Monkey>().resume(progress);
    ++restarts;
  }
  auto& monkey = engine->service<eng::Monkey>();
  monkey.stop();  // the frame limit may have come first: the frames below only settle the last action
  for (int i = 0; i < 30 && !engine->quitRequested(); ++i) engine->step();
  const std::int64_t errors = eng::log::written(eng::log::Level::Error) - errorsBefore;
  std::string keys;
  for (std::size_t k = 0; k < monkey.keys().size(); ++k)
    keys += fmt::format("{}{} {}", keys.empty() ? "" : ", ", keyName(monkey.keys()[k]), monkey.keyPresses()[k]);
  eng::log::info("Monkey: {} actions in {} frames, {} error lines; keys pressed: {}{}", monkey.actionsDone(), frames, errors,
                 keys.empty() ? "none" : keys,
                 restarts ? fmt::format("; the game started again {} times", restarts) : std::string());
  return errors == 0 ? 0 : 1;
}

/// --scene NAME --autoplay: runs until the scene's own bot has played it to its end (or the
/// frame limit); 0 when it won.
int runSceneAutoplay(eng::Engine& engine, const Options& options) {
  // A scene whose bot has not claimed the run within this many frames has none.
  constexpr std::int64_t kClaimFrames = 120;
  auto& autoplay = engine.service<game::BotRun>();
  std::int64_t frames = 0;
  while (!engine.quitRequested() && (options.frames < 0 || frames < options.frames)) {
    engine.step();
    ++frames;
    if (frames == kClaimFrames && autoplay.player().empty()) {
      eng::log::error("Autoplay: no bot plays the scene \"{}\"", options.scene);
      return 1;
    }
  }
  if (!autoplay.result()) {
    eng::log::error("Autoplay: the run stopped after {} frames before the game was won", frames);
    return 1;
  }
  return *autoplay.result() ? 0 : 1;
}

/// Lets the game play itself. Headless, the run ends with the story (0) or when it is stuck
/// (1); in a window the game goes on as the child's once the demo is over.
int runStoryAutoplay(eng::Engine& engine, const Options& options) {
  game::registerBots();
  auto& autoplay = engine.service<game::Autoplay>();
  autoplay.chapters = static_cast<int>(kChapterNames.size());  // the whole story, chapter after chapter
  autoplay.loop = !options.headless;                                 // in a window, the demo goes round
  std::int64_t frames = 0;
  while (!engine.quitRequested() && !autoplay.finished() && (options.frames < 0 || frames < options.frames)) {
    engine.step();
    ++frames;
  }
  if (!options.headless && !engine.quitRequested()) engine.run(options.frames < 0 ? -1 : options.frames - frames);
  if (autoplay.result()) return *autoplay.result();
  if (engine.quitRequested()) return 0;
  eng::log::error("Autoplay: the frame limit came first, in \"{}\"",
                  engine.scenes().active() ? engine.scenes().active()->name() : std::string("?"));
  return 1;
}

}  // namespace

int launch(const Options& options) {
  const std::int64_t errorsAtLaunch = eng::log::written(eng::log::Level::Error);
  std::unique_ptr<eng::Engine> engine = openGame(options);
  if (!engine) return 1;
  int code = 0;
  if (options.monkey >= 0) code = runMonkey(engine, options, errorsAtLaunch);
  else if (options.autoplay) code = options.scene.empty() ? runStoryAutoplay(*engine, options) : runSceneAutoplay(*engine, options);
  else engine->run(options.frames);
  if (!engine) return code ? code : 1;
  if (!options.screenshot.empty() && !eng::saveScreenshot(*engine, options.screenshot)) code = code ? code : 1;
  return code;
}

}  // namespace app
