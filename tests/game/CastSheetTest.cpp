// The developer character sheet: where it sits in the build list, that only developer mode opens
// it, and what its headless screenshot shows at known points.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/headless/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/BuildList.h"
#include "games/Cast/CastScene.h"
#include "presentation/CharacterLooks.h"
#include "tests/support/Headless.h"
#include "tests/support/Scenes.h"

namespace {

using eng::Color;

::testing::AssertionResult near(Color got, Color want, float tol = 0.04f) {
  // Each channel is judged by itself and alpha is ignored. The default 0.04 allows 0.04 * 255 =
  // 10.2, so a channel may be off by 10 steps of 255.
  if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << got.r * 255 << "," << got.g * 255 << "," << got.b * 255 << " want "
                                       << want.r * 255 << "," << want.g * 255 << "," << want.b * 255;
}

class CastSheet : public test::Headless {
 protected:
  CastSheet() {
    buildList().clear();
    // Registers the real scene list, so the tests see the indices the game uses. The empty scene
    // is set at 0 afterwards, so that it is what ends up there.
    game::registerScenes(buildList());
    buildList().set(0, "Empty", [](eng::Scene&) {});  // the sheet alone, without the game's root
  }
  void openSheet() {
    // Has to be set before the load, which is refused without it. The load finishes over some
    // frames, so the returned operation is polled until it is done.
    engine->settings().developer = true;
    engine->start();
    auto op = engine->scenes().load("Cast");
    ASSERT_TRUE(framesUntil([&] { return op->done; }, 5));
    ASSERT_FALSE(op->failed);
  }
};

// Checks the place in the build list first, then loads the sheet twice on the same engine: refused
// without the developer setting, accepted with it.
TEST_F(CastSheet, OpensOnlyInDeveloperModeFromItsOwnIndexAfterTheGames) {
  const auto cast = buildList().indexOf("Cast"), showcase = buildList().indexOf("Showcase");
  // Both lookups can come back empty, so this guards the dereferences below.
  ASSERT_TRUE(cast && showcase);
  EXPECT_GE(*cast, 21);
  EXPECT_GE(*showcase, 21);
  EXPECT_NE(*cast, *showcase);
  for (int gameID = 0; gameID < kGameCount; ++gameID) {
    // Game g belongs at index g + 1, as index 0 is the start scene. An empty place is fine; a
    // filled one must carry that game's scene name.
    const eng::BuildList::Entry* e = buildList().at(gameID + 1);
    if (e) {
      EXPECT_EQ(e->name, kGameSceneNames[static_cast<std::size_t>(gameID)]) << "a game's place is taken";
    }
  }

  engine->start();
  // Drops what starting up logged, so that the single line counted below comes from the refusal.
  eng::log::clear();
  auto refused = engine->scenes().load("Cast");
  // The refusal is there at once, before any frame has run.
  EXPECT_TRUE(refused->done && refused->failed);
  ASSERT_EQ(eng::log::lines().size(), 1u);
  EXPECT_NE(eng::log::lines()[0].text.find("\"Cast\""), std::string::npos);
  EXPECT_NE(eng::log::lines()[0].text.find("--dev"), std::string::npos);
  // Gives a load that was wrongly queued the time to show up before the active scene is checked.
  frames(3);
  EXPECT_EQ(engine->scenes().active()->name(), "Empty") << "the game stays where it was";
  // Nilo is an object of the sheet, so finding none means that no part of it was built.
  EXPECT_EQ(engine->scenes().find("Nilo"), nullptr);

  // Changed while the engine runs: the setting counts at the moment of the load, so no restart is
  // needed.
  engine->settings().developer = true;
  auto opened = engine->scenes().load("Cast");
  frames(2);
  EXPECT_TRUE(opened->done && !opened->failed);
  EXPECT_EQ(engine->scenes().active()->name(), "Cast");
}

TEST_F(CastSheet, ScreenshotShowsEachCharacterInItsColoursWithItsSwatchesOnTheSoftBackground) {
  openSheet();
  frames(2);
  const auto path = std::filesystem::temp_directory_path() / "qv-cast-sheet.png";
  // Removes the picture of an earlier run, which could otherwise be read in place of a new one.
  std::filesystem::remove(path);
  ASSERT_TRUE(eng::saveScreenshot(*engine, path.string()));
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // Fixes the layout to one 32-bit value per pixel with red, green and blue in the low 24 bits,
  // which the reader below depends on. The converted surface is a new one, so both are freed
  // separately.
  SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(png, nullptr);
  // The sample points below are absolute pixels, so they only make sense at exactly this size.
  ASSERT_EQ(png->w, 1334);
  ASSERT_EQ(png->h, 750);
  // a pixel of the PNG, from the bottom left as the engine counts
  auto at = [&](eng::Vec2 p) {
    // SDL stores the top row first, so y is flipped: in a picture 750 high, y = 6 reads row 743.
    const int x = static_cast<int>(p.x), y = png->h - 1 - static_cast<int>(p.y);
    // The pitch is the length of a row in bytes and may include padding, so it is divided by 4 to
    // step in pixels instead of using the width.
    const auto px = static_cast<const std::uint32_t*>(png->pixels)[y * (png->pitch / 4) + x];
    return Color::rgb(px & 0xFFFFFF);
  };
  const eng::Camera& camera = *eng::Camera::main();
  const Color background = characterLook(Characters::Extra).light;
  // The picture holds five columns of 1334 / 5 = 266.8 pixels, and these are the borders between
  // them.
  for (const float x : {267.f, 534.f, 801.f, 1068.f}) EXPECT_TRUE(near(at({x, 550}), background)) << "between the characters at " << x;
  EXPECT_TRUE(near(at({6, 6}), background)) << "bottom left corner";

  // a point inside each body, measured from the feet in world units: the main colour of its row
  const eng::Vec2 inBody[] = {{0, 0.8f}, {0.3f, 0.55f}, {0, 1.1f}, {-0.3f, 0.6f}, {-0.2f, 0.6f}};
  // and a point on each face's cheek, clear of eyes, nose, mouth and hair: the skin tone
  const eng::Vec2 onCheek[] = {{-0.3f, 1.86f}, {-0.3f, 1.68f}, {-0.22f, 1.98f}, {-0.36f, 1.82f}, {-0.13f, 1.7f}};
  // The two point tables run parallel to kMembers: adding or reordering members means changing
  // both in the same way.
  for (std::size_t i = 0; i < Cast::kMembers.size(); ++i) {
    const Cast::Member& m = Cast::kMembers[i];
    SCOPED_TRACE(std::string(m.name));
    const CharacterLook& look = characterLook(m.who);
    const eng::Vec2 feet{Cast::standX(static_cast<int>(i)), Cast::kGroundY};
    EXPECT_TRUE(near(at(camera.worldToScreen(feet + inBody[i])), look.main)) << "inside the body";
    EXPECT_TRUE(near(at(camera.worldToScreen(feet + onCheek[i])), look.skin)) << "on the cheek";
    // In the same order as the name endings below, which complete object names such as
    // "Canvas/NiloMain".
    const Color swatches[] = {look.main, look.light, look.dark, look.accent, look.skin};
    const char* names[] = {"Main", "Light", "Dark", "Accent", "Skin"};
    for (int s = 0; s < 5; ++s) {
      const eng::Rect r = test::find(*engine, "Canvas/" + std::string(m.name) + names[s]).get<eng::RectTransform>()->screenRect();
      EXPECT_TRUE(near(at(r.center()), swatches[s])) << names[s] << " swatch";
    }
    // the name in engine text, in the dark colour, on the white card
    const eng::Rect name = test::find(*engine, "Canvas/" + std::string(m.name) + "Name").get<eng::RectTransform>()->screenRect();
    int ink = 0;
    // Visits every pixel of the label and counts those close to the dark colour, each match adding
    // 1. The wider tolerance, 0.08 * 255 or about 20 steps, lets in some of the softened letter
    // edges.
    for (float x = name.x; x < name.x + name.w; x += 1)
      for (float y = name.y; y < name.y + name.h; y += 1) ink += near(at({x, y}), look.dark, 0.08f);
    EXPECT_GT(ink, 150) << "the name is written";
  }
  SDL_FreeSurface(png);
}

TEST_F(CastSheet, EachCharacterPlaysItsAnimationsInTurnAndStartsOver) {
  openSheet();
  std::map<std::string, std::vector<std::string>> played;
  for (const Cast::Member& m : Cast::kMembers) {
    auto* rig = test::find(*engine, std::string(m.name)).get<eng::SkeletonAnimation>();
    ASSERT_NE(rig, nullptr);
    // The name is copied into the callback, since m ends with each pass of the loop; the map is
    // shared by all of them and fills while frames run.
    rig->state().started.subscribe([&played, who = std::string(m.name)](int, const std::string& n) { played[who].push_back(n); });
  }
  // Suvi's round is the longest: run until her second round has begun
  ASSERT_TRUE(framesUntil([&] { return played["Suvi"].size() >= 13; }, 60 * 40));
  // "talk" stands twice because it is started twice; a looping animation that merely repeats does
  // not report a new start.
  const std::vector<std::string> round = {"idle", "ok", "idle", "wrong", "idle", "talk", "talk", "idle"};
  for (const char* who : {"Nilo", "Brax", "Keld", "Heli"}) {
    SCOPED_TRACE(who);
    // Needs nine entries: eight for the round and the one at index 8, read below. The closing idle
    // also opens the next round, so "ok" follows it directly.
    ASSERT_GE(played[who].size(), round.size() + 1);
    EXPECT_EQ(std::vector<std::string>(played[who].begin(), played[who].begin() + 8), round);
    EXPECT_EQ(played[who][8], "ok") << "the round starts over after its last idle";
  }
  // The common round with her three bedtime animations and another idle added, then the "ok" of
  // the second round: 13 starts, the number waited for above.
  const std::vector<std::string> suviRound = {"idle", "ok",            "idle",  "wrong", "idle", "talk", "talk",
                                              "idle", "falling_sleep", "sleep", "wake",  "idle", "ok"};
  EXPECT_EQ(std::vector<std::string>(played["Suvi"].begin(), played["Suvi"].begin() + 13), suviRound);
  // Holds because the wait stops as soon as her 13th start is recorded, while that "ok" is still
  // playing.
  EXPECT_EQ(test::find(*engine, "Canvas/SuviPlaying").get<eng::Text>()->text, "ok") << "the label names what plays";
  EXPECT_TRUE(eng::log::lines().empty()) << eng::log::lines().front().text;
}

}  // namespace
