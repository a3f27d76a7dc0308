#pragma once
// The headless game of GameCore with the real fades, transition looks, wallet and end pop-up
// in place of the recorders, and game scenes that carry the real end pop-up.
#include "core/Wallet.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/EndPopUp.h"
#include "presentation/Fade.h"
#include "presentation/Transition.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

/// A test level with the real end pop-up.
inline void buildLevelWithPopUp(int gameID) {
  buildTestLevel(gameID);
  eng::Scene* s = eng::scenes().targetForNewObjects();
  Level* lv = s->find("Level")->get<Level>();
  s->find("EndPopUp")->destroy();
  menus::buildEndPopUp(*lv);
  eng::Camera& cam = eng::Object::create("Camera").add<eng::Camera>();
  cam.background = eng::Color::rgb(0xCFEFFF);
}

class Presentation : public GameCore {
 protected:
  Presentation() {
    seams::presentation() = seams::PresentationSeam{};
    seams::rewards() = seams::RewardsSeam{};
    seams::endPopUp() = seams::EndPopUpSeam{};
    seams::ui() = seams::UiSeam{};
    // The recorders of sound stay: what is played is checked by name.
    for (int g = 0; g < kGameCount; ++g)
      buildList().set(g + 1, std::string(kGameSceneNames[static_cast<std::size_t>(g)]),
                      [g](eng::Scene&) { buildLevelWithPopUp(g); });
  }
  /// Plays a game up to its first frame of play (transition skipped by the play button).
  TestLevel* playing(int gameID) {
    TestLevel* lv = playGame(gameID);
    if (lv && lv->transitionMode) pressPlayAndWait(*lv);
    frames(1);
    return level();
  }
  Fade& fade() const { return *Fade::Instance(); }
  eng::Image& additive() const { return *fade().imageAdditive; }
  eng::Image& standard() const { return *fade().imageStandard; }
  EndPopUp& popUp(const Level& lv) const { return *lv.endPopUp->get<EndPopUp>(); }
};

}  // namespace test
