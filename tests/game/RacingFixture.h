#pragma once
// The real racing quiz at build index 9 of a headless game with the real first scene, its
// content read from the shipped file (one track, or what a test hands in), and recorders on
// the star bursts and the looped sounds.
#include <string>

#include "components/Hand.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "games/Racing/Controller.h"
#include "games/Racing/RacingScene.h"
#include "games/Racing/RacingTrain.h"
#include "games/Racing/TrackFile.h"
#include "games/TouchPoint.h"
#include "presentation/Parallax.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class Racing : public GameCore {
 protected:
  Racing() {
    content.tracks.resize(1);  // main_street: markers at 16 and 34, the finish at 62
    auto& r = seams::rewards();
    r.StarsExplosionAt = [this](int n, eng::Vec3, seams::Span, seams::Span, seams::Span) { callLog.push_back("starsAt:" + std::to_string(n)); };
    r.StandardStars = [this](int n) { callLog.push_back("standardStars:" + std::to_string(n)); };
    auto& s = seams::sound();
    s.PlaySound = [this](const SoundClip& c, bool looped, int channel, int priority, int type) -> eng::Ref<ManagerSoundSource> {
      callLog.push_back("sound:" + c.name + (looped ? ":loop:" : ":once:") + std::to_string(channel) + ":" + std::to_string(priority) + ":" +
                        std::to_string(type));
      return {};
    };
    s.StopSound = [this](const eng::Ref<ManagerSoundSource>&) { callLog.push_back("stopSound"); };
    s.StopAll = [this] { callLog.push_back("stopAll"); };
    buildList().set(9, "Racing", [this](eng::Scene&) { ::Racing::buildGame(content); });
    engine->service<eng::PointerDispatcher>();
  }

 public:
  /// Starts the game, loads the racing quiz and, when asked, presses play.
  ::Racing::Controller* open(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(8);
    frames(2);
    ::Racing::Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    frames(2);  // the tutorial's first frame: the hand goes to the right box, the sum is said
    return c;
  }
  ::Racing::Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("Racing") : nullptr;
    return go ? go->get<::Racing::Controller>() : nullptr;
  }
  ::Racing::RacingTrain& truck() const { return *controller()->player; }
  float truckX() const { return truck().transform().position().x; }
  /// The box showing the sum, and one showing another number.
  int rightBox() const {
    const auto& a = controller()->answers;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] == controller()->operation.z) return static_cast<int>(i);
    return -1;
  }
  int wrongBox() const {
    const auto& a = controller()->answers;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != controller()->operation.z) return static_cast<int>(i);
    return -1;
  }
  /// A finger taps answer box `box` in its middle, as a child would.
  void tap(int box) {
    const auto at = game::touchPoint(*controller()->boxes.at(static_cast<std::size_t>(box)));
    ASSERT_TRUE(at.has_value()) << "box " << box << " is not on screen";
    engine->input().press(*at);
    frames(1);
    engine->input().release(*at);
    frames(1);
  }
  /// Puts the truck (and the camera that follows it) at `x` on the road.
  void placeTruck(float x) {
    eng::Vec3 p = truck().transform().position();
    p.x = x;
    truck().transform().setPosition(p);
  }
  std::string braxPlays() const { return controller()->braxRig->state().current(0); }
  float cameraX() const { return eng::Camera::main()->transform().position().x; }

  ::Racing::TrackFile content = ::Racing::loadTracks();
};

}  // namespace test
