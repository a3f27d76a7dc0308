// The GPU path draws what the software path draws. Each screen a child sees (the lobby, the
// chapter menu, a maze in play, a jigsaw board) and the engine's showcase is drawn in software and then on an accelerated
// renderer without a display (SDL's offscreen video driver: EGL, Mesa's software GL where there
// is no GPU), and the two pictures are compared. Both are written to the temporary folder
// ("quorvalen-screens") for a person to look at. Where no accelerated renderer can start, the
// tests say so in one line and are skipped.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "core/SceneNames.h"
#include "engine/platform/sdl/OffscreenGpu.h"
#include "tests/game/PuzzleFixture.h"

namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<eng::Color> px;
};

/// How far two pictures are apart: the share of pixels that differ visibly, and the mean difference.
struct Difference {
  double visible = 1, mean = 1;
};

Difference compare(const Picture& a, const Picture& b) {
  if (a.w != b.w || a.h != b.h || a.px.empty()) return {};
  std::size_t visible = 0;
  double sum = 0;
  for (std::size_t i = 0; i < a.px.size(); ++i) {
    const float d = std::max({std::abs(a.px[i].r - b.px[i].r), std::abs(a.px[i].g - b.px[i].g), std::abs(a.px[i].b - b.px[i].b)});
    sum += d;
    visible += d > 0.25f;
  }
  const double n = static_cast<double>(a.px.size());
  return {static_cast<double>(visible) / n, sum / n};
}

class GpuPath : public test::Gallery {
 protected:
  /// One device for the whole run, opened on first use and kept until the process ends: the
  /// GL driver, once loaded, stays (closing and opening it again loses driver memory each time).
  static eng::OffscreenGpu* device() {
    static eng::OffscreenGpu* d = [] {
      std::string why;
      eng::OffscreenGpu* opened = eng::OffscreenGpu::open(1334, 750, why).release();
      if (!opened) reason() = why;
      else warmUp(opened->renderer());
      return opened;
    }();
    return d;
  }
  /// Draws once on the device, so the driver has made what it makes on first use (threads,
  /// compiled shaders) before any test draws: the leak checker at exit then sees the same
  /// driver whichever test ran alone.
  static void warmUp(SDL_Renderer* sdl) {
    SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 8, 8);
    SDL_SetRenderTarget(sdl, t);
    SDL_SetRenderDrawColor(sdl, 255, 255, 255, 255);
    SDL_RenderClear(sdl);
    SDL_SetRenderTarget(sdl, nullptr);
    const SDL_Vertex v[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}}, {{8, 0}, {255, 255, 255, 255}, {1, 0}}, {{0, 8}, {255, 255, 255, 255}, {0, 1}}};
    SDL_RenderGeometry(sdl, t, v, 3, nullptr, 0);
    std::uint32_t px[64];
    const SDL_Rect r{0, 0, 8, 8};
    SDL_RenderReadPixels(sdl, &r, SDL_PIXELFORMAT_ARGB8888, px, 32);
    SDL_RenderPresent(sdl);
    SDL_DestroyTexture(t);
  }
  static std::string& reason() {
    static std::string r;
    return r;
  }

  void SetUp() override {
    if (!device()) GTEST_SKIP() << "No GPU path to compare with here: " << reason();
  }
  void TearDown() override {
    if (engine) renderer().drawOn(nullptr);  // the device's textures go before the device
  }

  /// The frame as it is now, on the path drawn on (twice, so sizes that stay get their own rasterisation).
  Picture draw(const std::string& file) {
    renderer().renderNow();
    renderer().renderNow();
    Picture p;
    p.w = renderer().width();
    p.h = renderer().height();
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) p.px.push_back(renderer().pixel(x, y));
    const auto dir = std::filesystem::temp_directory_path() / "quorvalen-screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer().saveScreenshot((dir / (file + ".png")).string()));
    return p;
  }

  /// The frame as the canvas holds it (no new drawing).
  Picture held() {
    Picture p;
    p.w = renderer().width();
    p.h = renderer().height();
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) p.px.push_back(renderer().pixel(x, y));
    return p;
  }

  /// Plays `frames` frames as a window does (only what changed is drawn again), then checks the
  /// frame they built up is the frame drawn whole.
  void expectChangesAddUpToTheWholeFrame(const std::string& screen, int count) {
    renderer().drawOn(device());
    double damage = 0;
    int shown = 0;
    for (int i = 0; i < count; ++i) {
      frames(1);
      if (renderer().renderFrame()) damage += renderer().lastDamage(), ++shown;
    }
    const Picture built = held();
    renderer().renderNow();
    const Difference d = compare(built, held());
    renderer().drawOn(nullptr);
    ASSERT_GT(shown, 0) << screen;
    EXPECT_LT(damage / shown, 0.5) << screen << ": frames drew little of themselves again";
    EXPECT_EQ(d.visible, 0) << screen << ": a change was left out";
    EXPECT_LT(d.mean, 0.001) << screen;
  }

  /// Draws the screen on both paths and checks they agree: edges may differ by their filtering,
  /// nothing else.
  void expectTheSameOnBothPaths(const std::string& screen) {
    const Picture software = draw(screen + "_software");
    renderer().drawOn(device());
    ASSERT_EQ(renderer().path(), eng::Renderer::Path::Gpu);
    const Picture gpu = draw(screen + "_gpu");
    renderer().drawOn(nullptr);
    const Difference d = compare(software, gpu);
    EXPECT_LT(d.visible, 0.01) << screen << ": share of pixels that differ visibly, on " << device()->name();
    EXPECT_LT(d.mean, 0.02) << screen << ": mean difference";
  }
};

TEST_F(GpuPath, TheLobby) {
  startAt("Lobby");
  expectTheSameOnBothPaths("lobby");
}

TEST_F(GpuPath, TheChapterMenu) {
  startAt("Menu");
  expectTheSameOnBothPaths("menu");
}

// The engine's showcase: a sprite mask (inside and outside), lines, turned and tinted sprites,
// a second camera drawn into a render target shown by a raw image.
TEST_F(GpuPath, TheShowcaseOfMasksLinesAndRenderTargets) {
  startAt("Showcase");
  frames(30);
  expectTheSameOnBothPaths("showcase");
}

TEST_F(GpuPath, AMazeInPlay) {
  engine->settings().autoplay = true;  // the maze's own bot presses play and drags the ball
  startAt("Labyrinth");
  frames(700);
  expectTheSameOnBothPaths("maze_in_play");
}

// A frame drawn where it changed since the last one: characters breathing and clouds drifting
// in the lobby, the ball dragged through the maze.
TEST_F(GpuPath, FramesDrawnWhereTheyChangedAddUpToTheWholeFrame) {
  startAt("Lobby");
  expectChangesAddUpToTheWholeFrame("lobby", 90);
  engine->settings().autoplay = true;
  engine->settings().startScene = "Labyrinth";
  engine->scenes().load("Labyrinth");
  ASSERT_TRUE(waitScene("Labyrinth"));
  frames(600);
  expectChangesAddUpToTheWholeFrame("maze", 90);
}

TEST_F(GpuPath, AJigsawBoardWithPiecesPlaced) {
  open({14});
  play(14, 2);
  for (int k = 0; k < 4; ++k) {
    place(topEntry());
    frames(2);
  }
  frames(30);
  expectTheSameOnBothPaths("jigsaw_board");
}

// Every game built so far, a while into play as its bot plays it: the two paths agree on all
// of them (their own masks, lines, painted canvases, render targets and labels).
class GpuPathGame : public GpuPath, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(GpuPathGame, DrawsTheSameOnBothPathsInPlay) {
  const std::string scene(GetParam());
  const auto index = buildList().indexOf(scene);
  const eng::BuildList::Entry* entry = index ? buildList().at(*index) : nullptr;
  if (!entry || !entry->build) GTEST_SKIP() << scene << " is not built yet";
  engine->settings().autoplay = true;
  startAt(scene);
  frames(420);  // past the transition screen, the tutorial hand and the bot's first moves
  expectTheSameOnBothPaths(scene);
}

INSTANTIATE_TEST_SUITE_P(Games, GpuPathGame, ::testing::ValuesIn(kGameSceneNames.begin() + 1, kGameSceneNames.end()),
                         [](const auto& info) {
                           std::string name(info.param);
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

}  // namespace
