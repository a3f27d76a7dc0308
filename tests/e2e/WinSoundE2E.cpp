// The maze's win as the child hears it: the real clips (the win tune, the stars, the praise
// and the pop-up's music) mixed together as a sound card would play them.
#include <algorithm>
#include <cmath>

#include "core/Level.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerDispatcher.h"
#include "games/BuildList.h"
#include "games/Labyrinth/Controller.h"
#include "tests/game/GameStatics.h"
#include "tests/support/Headless.h"

namespace {

class WinSound : public test::Headless {
 protected:
  WinSound() {
    test::resetGameStatics();
    game::registerScenes(buildList());
    engine->settings().autoplay = true;
    engine->settings().startScene = "Labyrinth";
  }
  ~WinSound() override {
    engine.reset();
    test::clearLevelEvents();
    seams::resetAll();
  }
  ::Labyrinth::Controller* maze() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* o = s ? s->find("Labyrinth") : nullptr;
    return o ? o->get<::Labyrinth::Controller>() : nullptr;
  }
};

TEST_F(WinSound, TheWinMomentIsLimitedNeverClippedFlat) {
  engine->start();
  engine->scenes().load("Labyrinth");
  engine->service<eng::PointerDispatcher>();  // the bot presses as a finger does
  auto& mixer = dynamic_cast<eng::SilentMixer&>(engine->service<eng::AudioSystem>().mixer());
  mixer.record(48000);
  ASSERT_TRUE(framesUntil([&] { return maze() && maze()->gameFinished; }, 60 * 120)) << "the bot did not win the maze";
  frames(4 * 60);  // the tune, the stars and the praise ring out together

  // The voices together go past full scale here, so the limiter has work to do.
  EXPECT_GT(mixer.limiter().loudestInput(), 1.f);
  const std::vector<float>& heard = mixer.recorded();
  ASSERT_GT(heard.size(), 48000u * 2 * 10);
  float peak = 0;
  int fullScale = 0;
  for (float v : heard) {
    peak = std::max(peak, std::fabs(v));
    fullScale += std::fabs(v) >= 0.999f;
  }
  EXPECT_EQ(fullScale, 0) << "samples cut flat at full scale";
  EXPECT_LE(peak, eng::Limiter::kCeiling + 1e-6f);
  EXPECT_GT(peak, 0.8f) << "the win is still loud";
}

}  // namespace
