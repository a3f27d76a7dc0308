#pragma once
// The real car wash scene at its build index in a headless game with the real first scene,
// recorders on the sound and reward seams, and a finger that presses the tool buttons and rubs
// the truck as a child would.
#include <string>
#include <vector>

#include "audio/ManagerSoundSource.h"
#include "components/Hand.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Tamagochi/Controller.h"
#include "games/Tamagochi/TamagochiScene.h"
#include "games/Tamagochi/WashFile.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class CarWash : public GameCore {
 protected:
  CarWash() {
    ::Tamagochi::Controller::lastDirt = -1;
    content = ::Tamagochi::loadWash();
    buildList().set(5, "Tamagochi", [this](eng::Scene&) { ::Tamagochi::buildGame(content); });
    engine->service<eng::PointerDispatcher>();
    auto& s = seams::sound();
    // Each sound the game starts is a silent source object named after its clip; a stop deletes it.
    s.PlaySound = [this](const SoundClip& c, bool looped, int, int, int) -> eng::Ref<ManagerSoundSource> {
      callLog.push_back(std::string(looped ? "loop:" : "sound:") + c.name);
      eng::Object& o = eng::instantiate(ManagerSoundSource::DefaultTemplate());
      o.setName(c.name);
      auto* source = o.get<ManagerSoundSource>();
      sounds.push_back(source);
      return source;
    };
    s.StopSound = [this](const eng::Ref<ManagerSoundSource>& r) {
      if (ManagerSoundSource* source = r.get()) source->object().destroy();
      callLog.push_back("stopSound");
    };
    s.StopType = [this](int t) {
      callLog.push_back("stop:" + std::to_string(t));
      if (t != SoundEffect) return;
      for (auto& m : sounds)
        if (ManagerSoundSource* source = m.get()) source->object().destroy();
    };
    seams::rewards().StarsExplosionAt = [this](int n, eng::Vec3, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("starsAt:" + std::to_string(n));
    };
  }

 public:
  using Phase = ::Tamagochi::WashingPhase;

  /// Starts the game, loads the car wash and, when asked, presses play and lets the first step begin.
  ::Tamagochi::Controller* openWash(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(4);
    frames(2);
    ::Tamagochi::Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    frames(2);
    return c;
  }
  ::Tamagochi::Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("Tamagochi") : nullptr;
    return go ? go->get<::Tamagochi::Controller>() : nullptr;
  }
  static eng::Vec2 screen(eng::Vec2 world) { return eng::Camera::main()->worldToScreen(world); }
  /// The sounds still playing (not stopped), by clip.
  std::vector<std::string> playing() const {
    std::vector<std::string> out;
    for (const auto& m : sounds)
      if (const ManagerSoundSource* source = m.get(); source && !source->object().destroyPending()) out.push_back(source->object().name());
    return out;
  }
  static eng::Vec2 buttonAt(const ::Tamagochi::Controller& c, Phase p) {
    return c.toolsImages[static_cast<std::size_t>(::Tamagochi::index(p))]->transform().position().xy();
  }
  /// A point on the truck's windscreen and one on its face.
  static constexpr eng::Vec2 kOnTruck{0.3f, 1.0f}, kOnFace{0.9f, -0.7f};
  /// Far left of the truck, over the bare wall.
  static constexpr eng::Vec2 kOffTruck{-3.4f, 2.6f};

  /// A finger goes down on a tool's button.
  void pressTool(const ::Tamagochi::Controller& c, Phase p) {
    finger = buttonAt(c, p);
    engine->input().press(screen(finger));
    frames(1);
  }
  /// The held finger moves to a world point in one frame.
  void moveTo(eng::Vec2 world) {
    finger = world;
    engine->input().move(screen(world));
    frames(1);
  }
  /// The held finger rubs back and forth between two points of the truck for n frames (the
  /// first lands on the truck).
  void rubFrames(int n) {
    for (int i = 0; i < n; ++i) moveTo(i % 40 < 20 ? kOnTruck + eng::Vec2{0.05f * static_cast<float>(i % 20), 0} : kOnFace);
  }
  /// The held finger rubs back and forth between two world points for n frames.
  void rubBetween(eng::Vec2 a, eng::Vec2 b, int n) {
    for (int i = 0; i < n; ++i) moveTo(eng::Vec2::lerp(a, b, static_cast<float>(i % 30) / 29.f));
  }
  void lift() {
    engine->input().release(screen(finger));
    frames(1);
  }
  /// Picks the current step's tool and rubs until the step is done; false when it never is.
  bool washStep(::Tamagochi::Controller& c) {
    const int before = c.stepsDone;
    pressTool(c, c.nextPhase);
    int rubbed = 0;
    while (c.stepsDone == before && rubbed < 60 * 30) {
      rubFrames(10);
      rubbed += 10;
    }
    lift();
    return c.stepsDone > before;
  }
  float dirtAlpha(const ::Tamagochi::Controller& c) const { return c.dirtImage->color.a; }
  float foamAlpha(const ::Tamagochi::Controller& c) const { return c.foamImage->color.a; }
  std::string truckPlays(const ::Tamagochi::Controller& c) const { return c.vordelAnim->state().current(0); }
  bool handShown(const ::Tamagochi::Controller& c) const { return c.hand->object().child(0)->activeSelf(); }

  std::optional<::Tamagochi::WashContent> content;
  std::vector<eng::Ref<ManagerSoundSource>> sounds;
  eng::Vec2 finger;
};

}  // namespace test
