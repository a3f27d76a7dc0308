// The jigsaw gallery: drawing and cutting a picture into its pieces when a board opens, and one frame of a
// board while a piece is dragged over it (pointer, slots, logic; no drawing).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "core/Main.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "games/BuildList.h"
#include "games/Puzzle/BoardTemplates.h"
#include "games/Puzzle/Controller.h"
#include "games/Puzzle/GalleryPictures.h"
#include "games/Puzzle/JigsawCut.h"
#include "games/Puzzle/PieceCutter.h"
#include "games/Puzzle/Puzzle.h"

namespace {

// Asks for picture 0 at full size on every pass and drops the texture at the end of it, so no pass
// reuses the one before through this code.
void BM_PuzzleDrawAPicture(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        eng::Texture::fromSprite(Puzzle::pictureSprite(0), Puzzle::Puzzle::kPictureWidth, Puzzle::Puzzle::kPictureHeight));
}
BENCHMARK(BM_PuzzleDrawAPicture)->Unit(benchmark::kMillisecond);

void BM_PuzzleCutAPicture(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  // Drawn once, before the loop, so the timing covers the cutting and the tray but not the drawing
  // of the picture.
  const auto picture = eng::Texture::fromSprite(Puzzle::pictureSprite(0), Puzzle::Puzzle::kPictureWidth, Puzzle::Puzzle::kPictureHeight);
  if (!picture) {
    state.SkipWithError("no picture 0");
    return;
  }
  const int side = static_cast<int>(state.range(0));
  // The fixed seed gives every run the same cuts, so timings can be compared between runs.
  eng::Random random(1);
  for (auto _ : state) {
    const Puzzle::JigsawCut cut(side, side, picture->width(), picture->height(), random);
    // Each pass does the work of a whole board: the outline of the cut, then every piece by its
    // id, then the tray.
    for (int id = 0; id < cut.count(); ++id) benchmark::DoNotOptimize(Puzzle::cutPiece(*picture, cut, id, eng::Color::black()));
    benchmark::DoNotOptimize(Puzzle::drawTray(cut, eng::Color::white(), eng::Color::black()));
  }
}
BENCHMARK(BM_PuzzleCutAPicture)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// Opens the real gallery scene, starts a board without going through its buttons, then times
// engine frames while piece 0 follows the finger.
void BM_PuzzleFrameWhileDragging(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  const auto data = std::filesystem::temp_directory_path() / "quorvalen-bench-puzzle";
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  // Set before start, so the engine runs on a temporary folder of its own, which is deleted at the
  // end.
  engine->settings().dataFolder = data.string();
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  engine->start();
  engine->step();
  engine->scenes().load("Puzzle");
  for (int i = 0; i < 3; ++i) engine->step();
  eng::Object* root = engine->scenes().active() ? engine->scenes().active()->find("Puzzle") : nullptr;
  auto* c = root ? root->get<Puzzle::Controller>() : nullptr;
  // The checks run in this order because each relies on the one before: a controller, then an
  // item, then that item's picture.
  if (!c || c->items.empty() || c->items[0].puzzleImage.empty()) {
    state.SkipWithError("no gallery with picture 0");
    return;
  }
  // Unlocking and choosing the picture come before Play, which then needs only a difficulty. It
  // takes an index into kDifficulties, so size() - 1 is the last entry.
  c->items[0].unlocked = true;
  c->puzzleImage = c->items[0].puzzleImage;
  c->Play(static_cast<int>(Puzzle::kDifficulties.size()) - 1);
  for (int i = 0; i < 3; ++i) engine->step();
  eng::Camera* cam = eng::Camera::main();
  const eng::Vec2 centre{Puzzle::kBoardCentre.x, Puzzle::kBoardCentre.y};
  // The press is stepped through first, so the pointer is already down when the drag of piece 0
  // begins.
  engine->input().press(cam->worldToScreen(centre));
  engine->step();
  c->StartDraggingPiece(0);
  float t = 0;
  for (auto _ : state) {
    // the finger wanders over the board, across slot after slot
    t += 1.f / 60;
    // Stays within 3 units across and 2 up or down of the centre. On the first pass t is 1/60, so
    // the offset is about (3.0, 0.1): the finger jumps from the centre to the right edge of its
    // path.
    const eng::Vec2 finger = centre + eng::Vec2{std::cos(t * 2) * 3, std::sin(t * 3) * 2};
    engine->input().move(cam->worldToScreen(finger));
    engine->step();
  }
  benchmark::DoNotOptimize(c->lastPieceOver);
  // The engine goes before its data folder, so nothing it does while closing can find the folder
  // gone or make it again. The controller goes with it, so c must not be used after this.
  engine.reset();
  std::filesystem::remove_all(data);
  eng::log::clear();
}
BENCHMARK(BM_PuzzleFrameWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
