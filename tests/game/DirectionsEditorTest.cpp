// The map editor scene: taps cycle a cell's type, Ctrl+S saves through a temporary file under a
// plain name only, and a saved map opens again.
#include <filesystem>
#include <fstream>

#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Directions/Cell.h"
#include "games/Directions/DirectionsScene.h"
#include "games/Directions/MapCreator.h"
#include "games/Directions/MapFile.h"
#include "tests/game/TempAssetFolder.h"
#include "tests/support/Headless.h"

namespace {

using namespace ::Directions;

class DirectionsEditor : public test::Headless {
 protected:
  // The map name goes into the shared static before the engine starts, so it is in place when the
  // scene comes up. creator points into that scene and dangles once the engine is reset, until
  // open runs again.
  void open(const std::string& name) {
    MapCreator::editing = name;
    buildList().set(0, "DirectionsEditor", buildEditorScene);
    engine->service<eng::PointerDispatcher>();
    engine->start();
    frames(2);
    creator = engine->scenes().active()->find("DirectionsEditor")->get<MapCreator>();
  }
  // The engine goes first, while the temporary folder still stands; otherwise this class's members
  // would be destroyed before the base's engine. The static name outlives the test, so it is put
  // back.
  ~DirectionsEditor() override {
    engine.reset();
    MapCreator::editing = "new_map";
  }
  eng::Object& cell(int i) const { return *creator->list[static_cast<std::size_t>(i)]; }
  // Press and release get a frame each, so that repeated taps arrive as separate ones. From a road
  // cell, one tap gives a building, two the start and three the finish.
  void tapCell(int i, int times = 1) {
    const eng::Vec2 at = eng::Camera::main()->worldToScreen(cell(i).transform().position().xy());
    for (int k = 0; k < times; ++k) {
      engine->input().press(at);
      frames(1);
      engine->input().release(at);
      frames(1);
    }
  }
  // Ctrl stays down through the frame that handles S, then is let go so that it doesn't stick for
  // later keys.
  void saveKeys() {
    engine->input().pushKey(eng::Key::LeftCtrl, true);
    engine->input().tapKey(eng::Key::S);
    frames(1);
    engine->input().pushKey(eng::Key::LeftCtrl, false);
    frames(1);
  }
  std::filesystem::path folder() const { return assets.path() / "levels/Directions"; }

  test::TempAssetFolder assets{"levels/Directions"};
  MapCreator* creator = nullptr;
};

TEST_F(DirectionsEditor, TapsCycleTheCellsAndCtrlSSavesAMapTheGamePlays) {
  open("my_town");
  ASSERT_NE(creator, nullptr);
  ASSERT_EQ(creator->list.size(), 24u);
  tapCell(0, 2);   // road, building, start
  tapCell(5, 3);   // ... finish
  tapCell(3, 1);   // a building
  EXPECT_EQ(cell(0).get<Cell>()->cellType, CellType::Start);
  EXPECT_EQ(cell(5).get<Cell>()->cellType, CellType::Finish);
  EXPECT_EQ(cell(3).get<eng::SpriteRenderer>()->color, eng::Color::rgb(0xF25C54));  // buildings in red
  saveKeys();
  ASSERT_TRUE(std::filesystem::exists(folder() / "my_town.json"));
  for (const auto& e : std::filesystem::directory_iterator(folder()))
    EXPECT_EQ(e.path().filename(), "my_town.json") << "no temporary file left behind";
  // Building at 3 in the bottom row: the way to the shop goes round it, up and down again.
  std::optional<Map> saved = loadNamedMap("my_town");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->cellTypes[3], CellType::NonWalkable);
  // The saved map also passes the loader's rules: from 0 to 5 round the building takes right,
  // right, up, right, right, down, right, seven arrows of the eight allowed.
  EXPECT_EQ(loadMaps().size(), 1u);

  // Opened again, the editor shows the saved map.
  engine.reset();
  auto p = std::make_unique<eng::HeadlessPlatform>();
  // The raw pointer is taken before the move, which leaves p empty.
  platform = p.get();
  engine = std::make_unique<eng::Engine>(std::move(p));
  open("my_town");
  EXPECT_EQ(cell(5).get<Cell>()->cellType, CellType::Finish);
  EXPECT_EQ(cell(0).get<eng::SpriteRenderer>()->color, eng::Color::rgb(0x2F7DE1));
}

TEST_F(DirectionsEditor, OnlyAPlainNameInTheMapFolderIsWrittenOrRead) {
  const Map m(4, 6, 1.2f, 1.2f);
  for (const char* name : {"../escape", "a/b", "", ".hidden", "x.json", "name with space"}) {
    SCOPED_TRACE(name);
    eng::log::clear();
    EXPECT_FALSE(saveNamedMap(m, name));
    EXPECT_FALSE(loadNamedMap(name));
    EXPECT_TRUE(eng::log::contains("is not a plain map name"));
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder()));
  // From levels/Directions, ../escape would have landed here, one folder up.
  EXPECT_FALSE(std::filesystem::exists(assets.path() / "levels/escape.json"));
}

}  // namespace
