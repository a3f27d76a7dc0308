/*
 * Checks the player's coins and the star bursts that reward play, on a started game. The balance
 * is held between zero and a ceiling and mirrored into the profile. The wallet's emitter is made
 * when its first frames run and takes the look of the game's character, after which wins, scores
 * and landing coins all burst through that same emitter. Tests therefore start the game and enter
 * a level before reading particles, and clear or compare counts because earlier stars may still be
 * alive.
 */
#include <string>
#include <vector>

#include "core/CoinAnimation.h"
#include "core/ManagerMoney.h"
#include "presentation/CharacterLooks.h"
#include "tests/game/PresentationFixture.h"

namespace {

using Rewards = test::Presentation;

// Dereferences both the wallet and its emitter, so call it once a game is running. The test
// without an emitter asks `starsPS` itself instead.
eng::ParticleEmitter& stars() { return *Wallet::instance->starsPS; }

TEST_F(Rewards, TheBalanceStopsAtTheCeilingAndTheFloorAndEveryChangeIsSaved) {
  // Set before the start, since the balance is taken from the profile there.
  profile.Money = 42;
  startGame();
  EXPECT_EQ(ManagerMoney::getMoney(), 42);
  EXPECT_EQ(ManagerMoney::getMaximumMoney(), Main::MaximumMoney);
  struct Case {
    int money;
    bool add;
    int amount;
    int expected;
    // How many saves the change makes: a zero amount makes none, while 99 + 1 stays at 99 and
    // still saves once. 80 + 50 is cut to 99, and 4 - 10 stops at 0.
    int saves;
  };
  // At exactly the ceiling a purchase is still paid and saved, as at any other balance.
  for (const Case c : {Case{80, true, 50, 99, 1}, Case{80, true, 0, 80, 0}, Case{4, false, 10, 0, 1}, Case{99, false, 10, 89, 1},
                       Case{99, true, 1, 99, 1}, Case{7, false, 0, 7, 0}}) {
    // Both copies of the balance are set by hand, so each case stands alone.
    ManagerMoney::Money = c.money;
    profile.Money = c.money;
    const int before = saves;
    if (c.add)
      ManagerMoney::Add(c.amount);
    else
      ManagerMoney::substract(c.amount);
    EXPECT_EQ(ManagerMoney::getMoney(), c.expected) << c.money << (c.add ? " + " : " - ") << c.amount;
    EXPECT_EQ(profile.Money, c.expected) << "the profile holds the balance";
    EXPECT_EQ(saves - before, c.saves);
  }
  ManagerMoney::Money = 5;
  EXPECT_TRUE(ManagerMoney::canPay(5));
  EXPECT_FALSE(ManagerMoney::canPay(6));
}

TEST_F(Rewards, PlayTakesTheStarsOfTheGamesCharacterAndTheEndBurstsThreeHundred) {
  startGame();
  test::TestLevel* lv = playing(3);
  ASSERT_NE(lv, nullptr);
  ASSERT_NE(Wallet::instance->starsPS.get(), nullptr);
  EXPECT_EQ(stars().startColor, characterLook(Characters::Suvi).main);
  EXPECT_EQ(stars().space, eng::SimulationSpace::Custom) << "stars in flight move with the camera";
  EXPECT_EQ(stars().particleCount(), 0);
  lv->End(true);
  EXPECT_EQ(stars().particleCount(), 300);
  EXPECT_GE(stars().startSize.min, 1.f);
  EXPECT_LE(stars().startSize.max, 2.f);
}

// Stars used to end as the main colour times the accent: a muddy brown over the light maze.
TEST_F(Rewards, RegressionStarsFadeOutIntoTheirAccentNeverTowardsDark) {
  // The usual luminance weights, in which green counts most and blue least.
  auto lum = [](eng::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  const auto templates = core::starTemplates();
  for (std::size_t c = 0; c < kCharacterCount; ++c) {
    SCOPED_TRACE(c);
    eng::Object& o = eng::instantiate(templates[c]);
    const eng::ParticleEmitter& ps = *o.get<eng::ParticleEmitter>();
    const CharacterLook look = kCharacterLooks[c];
    // A star's colour over its life, as the emitter draws it.
    const eng::Color end{ps.startColor.r * ps.endColor.r, ps.startColor.g * ps.endColor.g, ps.startColor.b * ps.endColor.b,
                         ps.startColor.a * ps.endColor.a};
    // endColor multiplies startColor, so the template must hold accent divided by main: a main of
    // 0.5 and an accent of 0.25 need a factor of 0.5.
    EXPECT_NEAR(end.r, look.accent.r, 1e-4f);
    EXPECT_NEAR(end.g, look.accent.g, 1e-4f);
    EXPECT_NEAR(end.b, look.accent.b, 1e-4f);
    EXPECT_EQ(end.a, 0.f) << "gone in transparency";
    for (float f = 0; f <= 1.f; f += 0.125f)
      EXPECT_GE(lum(eng::Color::lerp(ps.startColor, end, f)), std::min(lum(look.main), lum(look.accent)) - 1e-4f) << f;
  }
}

TEST_F(Rewards, ScoreBurstsGrowWithTheScoreUpToTheirMaximum) {
  startGame();
  playing(0);
  Wallet& w = *Wallet::instance;
  w.maxScore = 100;
  w.minStars = 5;
  w.maxStars = 40;
  // Halfway gives 5 + 35 x 0.5 = 22.5, cut to 22. Scores over the maximum or below zero are held
  // at the ends.
  for (const auto& [score, expected] : std::vector<std::pair<int, int>>{{0, 5}, {50, 22}, {100, 40}, {200, 40}, {-30, 5}}) {
    stars().clear();
    w.ScorePoints(eng::Vec3{1, 2, 9}, score, 3);
    EXPECT_EQ(w.nStars, expected) << "score " << score;
    EXPECT_EQ(stars().particleCount(), expected);
    EXPECT_EQ(stars().transform().position(), (eng::Vec3{1, 2, 0}));
  }
}

TEST_F(Rewards, NoEmitterNoStarsAndASecondWalletLeaves) {
  engine->start();
  Wallet& w = *Wallet::instance;
  w.StarsExplosion(10);  // before the wallet's first frame: no emitter yet
  EXPECT_EQ(w.starsPS.get(), nullptr);
  frames(2);
  ASSERT_NE(w.starsPS.get(), nullptr);
  // A template that builds an object without an emitter; the star calls below must then do
  // nothing.
  w.particlesTemplate[2] = {"NoEmitter", [](eng::Object&) {}};
  w.InitializeParticles(2);
  EXPECT_TRUE(eng::log::contains("Was null!"));
  w.StarsExplosion(10);
  w.ScorePoints(10, 1);
  frames(1);
  EXPECT_EQ(w.starsPS.get(), nullptr);

  eng::Object& second = eng::Object::create("SecondWallet");
  second.add<Wallet>();
  frames(1);
  EXPECT_EQ(Wallet::instance.get(), &w);
  EXPECT_EQ(engine->scenes().find("SecondWallet"), nullptr);
}

TEST_F(Rewards, ACoinFlightOfThreeLandsInTurnFurtherRight) {
  // A 64th of a second is exact in binary, so the summed times carry no rounding error.
  platform->setFrameSeconds(1.0 / 64);
  startGame();
  playing(0);
  Wallet& w = *Wallet::instance;
  w.nCoins = 3;
  w.timePadding = 0.2f;
  w.duration = 1;
  w.startPos = {-4, -2, 0};
  w.mid = {0, 2, 0};
  w.end = {3, 1, 0};
  const float speed = 2;
  const double t0 = engine->time().time();
  w.startRoutine(w.PayAnimation(speed));
  std::vector<double> launched, landed;
  std::vector<eng::Vec3> landings;
  int coinsBefore = 0, starsBefore = 0;
  // 160 frames are 2.5 seconds, and the last coin lands near 1.4. Launches are over by 0.4, before
  // the first landing at 1, so no landing hides a launch in the coin count.
  for (int f = 0; f < 160; ++f) {
    int live = 0;
    for (eng::Object* o : engine->scenes().active()->rootObjects()) live += o->get<CoinAnimation>() && !o->destroyPending();
    if (live > coinsBefore) launched.push_back(engine->time().time() - t0);
    coinsBefore = live;
    if (stars().particleCount() - starsBefore >= CoinAnimation::kLandingStars) {
      landed.push_back(engine->time().time() - t0);
      landings.push_back(stars().transform().position());
    }
    starsBefore = stars().particleCount();
    frames(1);
  }
  ASSERT_EQ(launched.size(), 3u);
  ASSERT_EQ(landed.size(), 3u);
  const double frame = 1.0 / 64;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(launched[i], 0.2 * i, 2 * frame) << "coin " << i;
    EXPECT_NEAR(landed[i], 1 + 0.2 * i, 3 * frame) << "coin " << i;
    // The landings move right with time: x is 5, 5.4 and 5.8.
    EXPECT_NEAR(landings[i].x, 3 + speed * (1 + 0.2f * i), 1e-4) << "coin " << i;
    EXPECT_NEAR(landings[i].y, 1, 1e-4);
  }
  EXPECT_EQ(coinsBefore, 0) << "every coin deletes itself on landing";
}

}  // namespace
