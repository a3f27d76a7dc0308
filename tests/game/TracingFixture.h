#pragma once
// The real letter-tracing scene at build index 6 of a headless game with the real first
// scene, recorders on the seams, and a finger that presses and drags through the pointer.
#include <string>
#include <vector>

#include "components/Hand.h"
#include "components/ProgressBar.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Texture.h"
#include "engine/render/Camera.h"
#include "games/Tracing/Alphabets.h"
#include "games/Tracing/Controller.h"
#include "games/Tracing/GlyphFile.h"
#include "games/Tracing/Letters.h"
#include "games/Tracing/Pointers.h"
#include "games/Tracing/StrokeLayout.h"
#include "games/Tracing/TracingScene.h"
#include "games/Tracing/Trail.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class Tracing : public GameCore {
 protected:
  Tracing() {
    buildList().set(6, "Tracing", [this](eng::Scene&) { ::Tracing::buildGame(glyphs, iterations); });
    engine->service<eng::PointerDispatcher>();
  }

 public:
  /// Glyphs written in the files' own format, laid out as the game lays them out.
  static std::vector<::Tracing::Glyph> glyphsFrom(const std::string& text) {
    std::vector<::Tracing::Glyph> out;
    for (const auto& s : ::Tracing::parseGlyphs(text, "fixture.txt"))
      if (auto g = ::Tracing::layoutGlyph(s)) out.push_back(*g);
    return out;
  }
  /// Starts the game, loads the scene and, when asked, presses play and waits for the letter.
  ::Tracing::Controller* openGame(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(5);
    frames(2);
    ::Tracing::Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    frames(1);
    return c;
  }
  ::Tracing::Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("Tracing") : nullptr;
    return go ? go->get<::Tracing::Controller>() : nullptr;
  }
  static eng::Vec2 screen(eng::Vec2 world) { return eng::Camera::main()->worldToScreen(world); }
  static eng::Vec2 at(const eng::Ref<::Tracing::Pointers>& p) { return p->transform().position().xy(); }
  /// How much paint the trail's texture holds under a world point (0 to 1).
  static float paintAt(const ::Tracing::Trail& t, eng::Vec2 world) {
    const eng::Vec2 local = world - t.transform().position().xy();
    const int x = static_cast<int>((local.x - t.area.x) * 100), y = static_cast<int>((local.y - t.area.y) * 100);
    return t.texture()->pixel(x, y).a;
  }

  // The finger, in world units.
  void press(eng::Vec2 world) {
    finger = world;
    engine->input().press(screen(world));
    frames(1);
  }
  void release() {
    engine->input().release(screen(finger));
    frames(1);
  }
  /// Drags in steps of about `step` units to `world`, a frame a step.
  void dragTo(eng::Vec2 world, float step = 0.06f) {
    const float d = eng::Vec2::distance(finger, world);
    const int n = std::max(1, static_cast<int>(std::ceil(d / step)));
    const eng::Vec2 from = finger;
    for (int i = 1; i <= n; ++i) {
      finger = eng::Vec2::lerp(from, world, static_cast<float>(i) / static_cast<float>(n));
      engine->input().move(screen(finger));
      frames(1);
    }
  }
  /// Drags along a path of points.
  void dragAlong(const std::vector<eng::Vec2>& path, float step = 0.06f) {
    for (eng::Vec2 p : path) dragTo(p, step);
  }
  /// Presses the start of every stroke of the letter shown and drags along it to its end.
  void traceLetter(::Tracing::Controller& c) {
    ::Tracing::Letters* l = c.letter();
    ASSERT_NE(l, nullptr);
    for (std::size_t s = 0; s < l->paths.size(); ++s) {
      const std::vector<eng::Vec2> path = l->WorldPath(s);
      press(path.front());
      dragAlong(path);
      release();
    }
  }

  /// A plain L: one stroke down and along (pointers at the top, 1.7 apart down, the corner, along).
  std::vector<::Tracing::Glyph> glyphs = glyphsFrom("glyph L Letter_L\nstroke 0,5 0,0 3,0\n");
  int iterations = 0;
  eng::Vec2 finger;
};

}  // namespace test
