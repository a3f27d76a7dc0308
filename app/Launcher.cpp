#include "app/Launcher.h"

#include <charconv>
#include <cstdio>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "games/BuildList.h"

namespace app {
namespace {

std::unique_ptr<eng::Platform> makePlatform(const Options& options) {
  if (options.headless) return std::make_unique<eng::HeadlessPlatform>();
  std::fprintf(stderr, "The window is not available in this build yet; run with --headless (for example: quorvalen --headless --frames 120)\n");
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

}  // namespace

int launch(const Options& options) {
  std::unique_ptr<eng::Platform> platform = makePlatform(options);
  if (!platform) return 1;
  eng::Settings settings;
  settings.startScene = options.scene;
  settings.dataFolder = options.dataDir;
  settings.locale = options.locale;
  settings.seed = options.seed.value_or(0);
  settings.developer = options.developer;
  eng::Engine engine(std::move(platform), settings);
  game::registerScenes(engine.scenes().buildList());
  engine.start();
  if (!options.scene.empty()) goToStartScene(engine, options.scene);
  engine.run(options.frames);
  return 0;
}

}  // namespace app
