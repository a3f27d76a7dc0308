#pragma once
// The real tidy-up scene at build index 15 of a headless game with the real first scene, its
// content read from the shipped file (or changed by a test), recorders on the sounds and the
// star bursts, and a finger that drags toys and the broom as a child would.
#include <string>
#include <vector>

#include "audio/ManagerSoundSource.h"
#include "components/Hand.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/TidyUp/Controller.h"
#include "games/TidyUp/DynamicObjects.h"
#include "games/TidyUp/RoomFile.h"
#include "games/TidyUp/RoomLayout.h"
#include "games/TidyUp/StaticObjects.h"
#include "games/TidyUp/TidyUpScene.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class TidyUp : public GameCore {
 protected:
  TidyUp() {
    buildList().set(15, "TidyUp&Clean", [this](eng::Scene&) { ::TidyUp::buildGame(room); });
    engine->service<eng::PointerDispatcher>();
    auto& s = seams::sound();
    // Each sound the game starts is a silent source object named after its clip; a stop deletes it.
    s.PlaySound = [this](const SoundClip& c, bool looped, int, int, int) -> eng::Ref<ManagerSoundSource> {
      callLog.push_back(std::string(looped ? "loop:" : "sound:") + c.name);
      eng::Object& o = eng::instantiate(ManagerSoundSource::DefaultTemplate());
      o.setName(c.name);
      return o.get<ManagerSoundSource>();
    };
    s.StopSound = [this](const eng::Ref<ManagerSoundSource>& r) {
      if (ManagerSoundSource* source = r.get()) source->object().destroy();
      callLog.push_back("stopSound");
    };
    auto& r = seams::rewards();
    r.StarsExplosionAt = [this](int n, eng::Vec3, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("starsAt:" + std::to_string(n));
    };
    r.StandardStars = [this](int n) { callLog.push_back("standardStars:" + std::to_string(n)); };
  }

 public:
  using Controller = ::TidyUp::Controller;
  using Toy = ::TidyUp::DynamicObjects;

  /// Starts the game, loads the tidy-up scene and, when asked, presses play.
  Controller* open(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(14);
    frames(2);
    Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    frames(1);
    return c;
  }
  Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("TidyUp") : nullptr;
    return go ? go->get<Controller>() : nullptr;
  }
  Toy& toy(int i) const { return *controller()->toys.at(static_cast<std::size_t>(i)); }
  /// The first toy of the play that belongs in the bucket (or on the shelf).
  int firstToy(bool bucket) const {
    for (int i = 0; i < static_cast<int>(controller()->toys.size()); ++i)
      if (toy(i).isBucket == bucket) return i;
    return -1;
  }
  eng::Vec2 at(const Toy& t) const { return t.transform().position().xy(); }
  eng::Vec2 placeOf(int i) const { return controller()->PlacePosition(i); }
  bool placeShown(int i) const { return controller()->place(i) != nullptr; }
  int dust() const { return controller()->rubbish->particleCount(); }
  std::string braxPlays() const { return controller()->brax->state().current(0); }
  eng::Object* broom() const { return controller()->broom.get(); }
  static eng::Vec2 screen(eng::Vec2 world) { return eng::Camera::main()->worldToScreen(world); }

  /// A finger presses at `from`, moves to `to` over `steps` frames, rests `hold` frames and
  /// lets go (or keeps holding with `release` false).
  void drag(eng::Vec2 from, eng::Vec2 to, int steps = 12, int hold = 3, bool release = true) {
    engine->input().press(screen(from));
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      engine->input().move(screen(eng::Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))));
      frames(1);
    }
    frames(hold);
    if (!release) return;
    engine->input().release(screen(to));
    frames(1);
  }
  /// Drags toy `i` to world point `to` and lets go.
  void dragToy(int i, eng::Vec2 to, int hold = 3) { drag(at(toy(i)), to, 12, hold); }
  /// Puts every toy away on its own place, as a child would.
  void putAllAway() {
    for (int i = 0; i < static_cast<int>(controller()->toys.size()); ++i) {
      if (toy(i).isConnected) continue;
      dragToy(i, placeOf(i));
      frames(30);
    }
  }
  /// With the broom held, the finger moves to `to` in `steps` frames.
  void moveFinger(eng::Vec2& finger, eng::Vec2 to, int steps = 20) {
    const eng::Vec2 from = finger;
    for (int i = 1; i <= steps; ++i) {
      finger = eng::Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
      engine->input().move(screen(finger));
      frames(1);
    }
  }
  /// With the broom held, the finger goes across the floor's dust row by row, until the floor
  /// is clean enough to win.
  void sweepRows(eng::Vec2& finger, int rounds = 1) {
    eng::ParticleEmitter& d = *controller()->rubbish;
    const eng::Vec3 size = d.transform().localScale();
    const eng::Vec2 mid = d.transform().position().xy();
    const eng::Vec2 grip = -::TidyUp::layout::kBristlesAt;
    for (int r = 0; r < rounds; ++r)
      for (float y = mid.y + size.y / 2 - 0.2f; y > mid.y - size.y / 2; y -= 0.4f)
        for (float x : {mid.x - size.x / 2, mid.x + size.x / 2}) {
          if (controller()->hasFinish) return;
          moveFinger(finger, eng::Vec2{x, y} + grip);
        }
  }

  ::TidyUp::RoomFile room = ::TidyUp::loadRoom().value_or(::TidyUp::RoomFile{});
};

}  // namespace test
