// The menus' scenery and the title screen's burst: clouds in the lobby's sky, the storm over the
// storm chapter's sub-menu, and the play button's stars.
#include <filesystem>

#include "core/Wallet.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/particles/ParticleEmitter.h"
#include "presentation/Cloud.h"
#include "presentation/Lightning.h"
#include "presentation/StormFlash.h"
#include "tests/game/NavigationFixture.h"

namespace {

class MenuScenery : public test::Navigation {};

TEST_F(MenuScenery, CloudsDriftAcrossTheLobbysSky) {
  startAt("Lobby");
  eng::Object* sky = find("SkyClouds");
  ASSERT_NE(sky, nullptr);
  ASSERT_GE(sky->childCount(), 3u);
  eng::Object& cloud = *sky->child(0);
  ASSERT_NE(cloud.get<Cloud>(), nullptr);
  const float x = cloud.transform().position().x;
  seconds(2);
  EXPECT_GT(cloud.transform().position().x, x) << "drifting right";
  EXPECT_GT(cloud.transform().position().y, 1) << "high in the sky";
}

TEST_F(MenuScenery, OnlyTheStormChaptersSubMenuLiesUnderTheStorm) {
  for (int chapter : {0, 3}) {
    SCOPED_TRACE("chapter " + std::to_string(chapter));
    callLog.clear();
    SubMenuCreator::index = chapter;
    if (chapter == 0) startAt("SubMenu");
    else {
      engine->scenes().load("SubMenu");
      ASSERT_TRUE(waitScene("SubMenu"));
      frames(2);
    }
    eng::Object* storm = find("Storm");
    if (chapter != 3) {
      EXPECT_EQ(storm, nullptr);
      continue;
    }
    ASSERT_NE(storm, nullptr);
    EXPECT_NE(storm->getInChildren<StormFlash>(), nullptr);
    EXPECT_EQ(storm->getAllInChildren<Lightning>().size(), 2u);
    EXPECT_GE(storm->getAllInChildren<Cloud>().size(), 3u);
    const auto music = calls("background:");
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.back(), "background:MusicStorm") << "the storm's music plays over the menu's";
    seconds(12);
    EXPECT_GE(count("effect:Thunder"), 1);
    // a bolt striking, drawn for a person to look at
    ASSERT_TRUE(framesUntil(
        [&] {
          for (Lightning* l : storm->getAllInChildren<Lightning>())
            if (l->object().get<eng::Image>()->fillAmount >= 1) return true;
          return false;
        },
        60 * 10));
    const auto dir = std::filesystem::temp_directory_path() / "quorvalen-screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(engine->service<eng::Renderer>().saveScreenshot((dir / "submenu_storm.png").string()));
  }
}

// The title screen's play button burst its stars with the end-of-game spread (speeds of 10 to
// 30, sizes of 1 to 2): a blizzard instead of a sparkle.
TEST_F(MenuScenery, ThePlayButtonBurstsFortyTwoStarsWithTheWalletsStandardSpread) {
  seams::rewards().StandardStars = seams::RewardsSeam().StandardStars;  // the real wallet
  startAt("Lobby");
  Wallet* wallet = Wallet::instance.get();
  ASSERT_NE(wallet, nullptr);
  tap("Canvas/Play");
  eng::ParticleEmitter* stars = wallet->starsPS.get();
  ASSERT_NE(stars, nullptr);
  EXPECT_EQ(stars->particleCount(), 42);
  EXPECT_GE(stars->startSpeed.min, 0.5f);
  EXPECT_LE(stars->startSpeed.max, 25);
  EXPECT_GE(stars->startLifetime.min, 0.8f);
  EXPECT_LE(stars->startLifetime.max, 1);
  EXPECT_GE(stars->startSize.min, 0.3f);
  EXPECT_LE(stars->startSize.max, 1);
  ASSERT_NE(wallet->cam.get(), nullptr);
  const eng::Vec3 at = wallet->cam->transform().position();
  EXPECT_FLOAT_EQ(stars->transform().position().x, at.x);
  EXPECT_FLOAT_EQ(stars->transform().position().y, at.y);
}

}  // namespace
