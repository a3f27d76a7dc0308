// The faults the vehicle builder's first design had, each pinned by the game that would have
// shown it: a draw of vehicles that never ends, an empty range of layouts, and a wheel that
// could not be placed once dragged a second time.
#include <set>

#include "engine/core/Log.h"
#include "tests/game/BuildFixture.h"

namespace {

using BuildMends = test::Build;
using ::Build::Controller;

TEST_F(BuildMends, TooFewVehiclesDoNotMakeTheNextDrawGoOnForever) {
  // Two vehicles for a game of three: the third stage builds one of them again, logged, and
  // never the one just built.
  const std::vector<int> used = {1, 0, -1};
  for (int k = 0; k < 50; ++k) {
    eng::log::clear();
    const int v = Controller::DrawVehicle(used, 2, 2);
    ASSERT_EQ(v, 1) << "one again, but not the one just built";
    EXPECT_TRUE(eng::log::contains("stage 2 builds one again"));
  }
  EXPECT_EQ(Controller::DrawVehicle({0, -1}, 1, 1), 0) << "a single vehicle comes again";
  EXPECT_EQ(Controller::DrawVehicle({}, 0, 0), -1);

  // The whole game with two vehicles plays its three stages to the end.
  vehicles.resize(2);
  Controller* c = openWorkshop();
  ASSERT_NE(c, nullptr);
  std::vector<int> order;
  for (int stage = 0; stage <= c->iterations && !c->gameFinished; ++stage) {
    order.push_back(c->vehicle());
    playVehicle(*c);
  }
  EXPECT_TRUE(c->gameFinished);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_NE(order[0], order[1]);
  EXPECT_NE(order[1], order[2]);
}

TEST_F(BuildMends, FewerLayoutsThanVehiclesStillGiveEveryVehicleALayoutOfItsOwnParts) {
  struct Case {
    int vehicle, layouts, vehicles, first, count;
  };
  for (Case k : {Case{0, 12, 6, 0, 2}, Case{5, 12, 6, 10, 2}, Case{2, 3, 6, 1, 1}, Case{5, 3, 6, 2, 1}, Case{0, 1, 6, 0, 1},
                 Case{5, 1, 6, 0, 1}, Case{3, 0, 6, 0, 0}, Case{6, 12, 6, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "vehicle " << k.vehicle << " of " << k.vehicles << " with " << k.layouts << " layouts");
    const Controller::Block b = Controller::LayoutBlock(k.vehicle, k.layouts, k.vehicles);
    EXPECT_EQ(b.first, k.first);
    EXPECT_EQ(b.count, k.count);
  }

  // Three vehicles sharing the layout of the first: each shows its own parts, all of them.
  startGame();
  buildList().set(14, "Build", [this](eng::Scene&) {
    ::Build::buildGame(std::vector<::Build::VehicleData>(vehicles.begin(), vehicles.begin() + 3));
    eng::Object* go = eng::Engine::current().scenes().active()->find("Build");
    Controller* ctl = go->get<Controller>();
    ctl->piecesTemplates.resize(1);
  });
  ManagerScenes::LoadScene(13);
  frames(2);
  Controller* c = controller();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(1);
  for (int stage = 0; stage <= c->iterations; ++stage) {
    SCOPED_TRACE(stage);
    const ::Build::VehicleData& v = vehicles[static_cast<std::size_t>(c->vehicle())];
    std::set<int> ids;
    for (eng::Object* part : loose(*c)) {
      ids.insert(idOf(*part));
      EXPECT_EQ(part->get<eng::SpriteRenderer>()->sprite, v.parts[static_cast<std::size_t>(idOf(*part))].sprite);
    }
    EXPECT_EQ(static_cast<int>(ids.size()), c->totalPieces);
    playVehicle(*c);
  }
  EXPECT_TRUE(c->gameFinished);
}

TEST_F(BuildMends, ReDraggingTheSameWheelCanStillBePlaced) {
  keepVehiclesWithTwoWheels();
  Controller* c = openWorkshop();
  ASSERT_NE(c, nullptr);
  const auto [a, b] = wheels(*c);
  ASSERT_GE(b, 0);
  collectAll(*c);
  ASSERT_TRUE(c->isBuilding);
  // Wheel a fills wheel b's place and comes back to the bar; dragged again, it fills its own.
  drag(*c, a, at(place(*c, b).object()));
  ASSERT_TRUE(place(*c, b).placed);
  ASSERT_EQ(dragged(*c).id, a) << "the same part the dragging part showed last";
  drag(*c, a, at(place(*c, a).object()));
  EXPECT_TRUE(place(*c, a).placed);
  EXPECT_EQ(c->contPieces, 2);
  EXPECT_FALSE(dragged(*c).floatingBack()) << "placed, not sent back";
}

}  // namespace
