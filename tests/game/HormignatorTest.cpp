// The concrete mixer of the scenery: it fills its holes one after another, each after the drum has
// turned a while, tipping and throwing its concrete before the hole fills, and takes holes handed
// to it later in the same way.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/Hormignator.h"
#include "tests/support/Headless.h"

namespace {

class Mixer : public test::Headless {
 protected:
  Mixer() {
    buildList().set(0, "Empty", [](eng::Scene&) {});
    engine->start();
    canvas = &eng::Object::create("Canvas");
    canvas->add<eng::Canvas>();
    eng::Object& mixerObj = eng::Object::create("Mixer", canvas);
    eng::RectTransform::of(mixerObj).place({1, 0}, {200, 200}, {-150, 20});
    mixerRig = &mixerObj.add<eng::SkeletonGraphic>();
    EXPECT_TRUE(mixerRig->setRig("topos/mixer"));
    eng::Object& concreteObj = eng::Object::create("Concrete", canvas);
    eng::RectTransform::of(concreteObj).place({0, 0}, {100, 100}, {0, 0});
    concreteRig = &concreteObj.add<eng::SkeletonGraphic>();
    EXPECT_TRUE(concreteRig->setRig("topos/concrete"));
    mixer = &mixerObj.add<Hormignator>();
    mixer->hormiAnim = *mixerRig;
    mixer->concreteAnim = *concreteRig;
  }

  eng::Image& hole(const std::string& name, eng::Vec2 at) {
    eng::Object& o = eng::Object::create(name, canvas);
    eng::RectTransform::of(o).place({0, 0}, {110, 90}, at);
    auto& img = o.add<eng::Image>("topos/patch");
    img.type = eng::ImageType::Filled;
    img.fillMethod = eng::FillMethod::Radial360;
    img.fillAmount = 0;
    return img;
  }

  /// Runs frames until the hole is full; the game time it was first seen partly and wholly full.
  struct Filling {
    std::optional<double> begins, full;
  };
  Filling watch(const eng::Image& img, double limit) {
    Filling f;
    framesUntil(
        [&] {
          const double t = engine->time().time();
          if (!f.begins && img.fillAmount > 0) f.begins = t;
          if (!f.full && img.fillAmount >= 1) f.full = t;
          return f.full.has_value();
        },
        static_cast<int>(limit * 60));
    return f;
  }
  double now() const { return engine->time().time(); }
  std::string mixerPlays() const { return mixerRig->state().current(0); }
  bool concreteShows() const { return concreteRig->object().activeInHierarchy(); }

  eng::Object* canvas = nullptr;
  eng::SkeletonGraphic* mixerRig = nullptr;
  eng::SkeletonGraphic* concreteRig = nullptr;
  Hormignator* mixer = nullptr;
};

constexpr double kFrame = 1.0 / 60;
constexpr double kOneHole = Hormignator::kWait + Hormignator::kThrowTime + Hormignator::kFillTime;  // 2.5 s

TEST_F(Mixer, FillsItsHolesInOrderEachAfterTheDrumHasTurnedAndTheConcreteIsThrown) {
  std::vector<eng::Image*> holes = {&hole("A", {200, 500}), &hole("B", {400, 500}), &hole("C", {600, 500})};
  for (eng::Image* h : holes) mixer->halls.push_back(*h);
  const double t0 = now();
  frames(1);
  EXPECT_EQ(mixerPlays(), "wheel") << "the drum turns while it waits";
  EXPECT_FALSE(concreteShows());

  // While the first hole waits its 1.5 s nothing is thrown; then the mixer tips and throws.
  ASSERT_TRUE(framesUntil([&] { return mixerPlays() == "throw2"; }, 200));
  EXPECT_NEAR(now() - t0, Hormignator::kWait, 2 * kFrame);
  EXPECT_TRUE(concreteShows());
  EXPECT_EQ(concreteRig->state().current(0), "throw");
  EXPECT_FLOAT_EQ(holes[0]->fillAmount, 0) << "the hole fills once the concrete has landed";

  for (std::size_t i = 0; i < holes.size(); ++i) {
    SCOPED_TRACE("hole " + std::to_string(i));
    const Filling f = watch(*holes[i], 10);
    ASSERT_TRUE(f.begins && f.full);
    // Each hole: the wait, the throw, then half a second of filling, after the holes before it.
    EXPECT_NEAR(*f.begins - t0, static_cast<double>(i) * kOneHole + Hormignator::kWait + Hormignator::kThrowTime, 2 * kFrame);
    EXPECT_NEAR(*f.full - *f.begins, Hormignator::kFillTime, 2 * kFrame);
    for (std::size_t later = i + 1; later < holes.size(); ++later) EXPECT_FLOAT_EQ(holes[later]->fillAmount, 0);
    frames(1);
    EXPECT_EQ(mixerPlays(), "wheel") << "the drum turns on after each hole";
    EXPECT_FALSE(concreteShows()) << "the concrete is gone once the hole is full";
  }
  EXPECT_EQ(mixer->filled(), 3);
  EXPECT_FALSE(mixer->busy());
}

TEST_F(Mixer, TheFillRisesSteadilyToExactlyFull) {
  eng::Image& a = hole("A", {200, 500});
  mixer->halls.push_back(a);
  std::vector<float> seen;
  framesUntil(
      [&] {
        if (a.fillAmount > 0 && (seen.empty() || seen.back() != a.fillAmount)) seen.push_back(a.fillAmount);
        return a.fillAmount >= 1;
      },
      300);
  ASSERT_GE(seen.size(), 25u) << "about thirty frames of filling at 60 frames a second";
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  EXPECT_FLOAT_EQ(a.fillAmount, 1);
  EXPECT_NEAR(seen.front(), 2 * kFrame, 1e-3) << "2 t over half a second";
}

TEST_F(Mixer, HolesHandedOverLaterAreFilledAfterTheOthersOnceEachAndHiddenOnesArePassedOver) {
  mixer->waitBefore = 0.4f;  // a quicker mixer, as a game may want
  mixer->concreteToHall = true;
  frames(30);
  EXPECT_FALSE(mixer->busy()) << "no hole at first: nothing to do";
  eng::Image& a = hole("A", {300, 400});
  eng::Image& hidden = hole("Hidden", {500, 400});
  eng::Image& b = hole("B", {700, 400});
  hidden.object().setActive(false);
  const double t0 = now();
  mixer->Fill(a);
  mixer->Fill(a);  // tapped twice before its turn: still one hole
  mixer->Fill(hidden);
  mixer->Fill(b);
  EXPECT_EQ(mixer->halls.size(), 3u);

  ASSERT_TRUE(framesUntil([&] { return mixerPlays() == "throw2"; }, 60));
  const eng::Rect onto = concreteRig->get<eng::RectTransform>()->rect();
  EXPECT_NEAR(onto.x + onto.w / 2, a.get<eng::RectTransform>()->rect().center().x, 0.01f) << "the concrete is thrown onto the hole";
  const double oneHole = 0.4 + Hormignator::kThrowTime + Hormignator::kFillTime;
  const Filling fa = watch(a, 5);
  ASSERT_TRUE(fa.full);
  EXPECT_NEAR(*fa.full - t0, oneHole, 2 * kFrame);
  const Filling fb = watch(b, 5);
  ASSERT_TRUE(fb.full);
  EXPECT_NEAR(*fb.full - t0, 2 * oneHole, 2 * kFrame) << "the hidden hole cost no wait";
  EXPECT_FLOAT_EQ(hidden.fillAmount, 0);
  EXPECT_EQ(mixer->filled(), 2);

  // The routine has ended; a new hole starts it again, and a filled hole can be filled anew.
  frames(60);
  a.fillAmount = 0.3f;  // broken open again
  const double t1 = now();
  mixer->Fill(a);
  EXPECT_FLOAT_EQ(a.fillAmount, 0) << "empty until its turn";
  const Filling again = watch(a, 5);
  ASSERT_TRUE(again.full);
  EXPECT_NEAR(*again.full - t1, oneHole, 2 * kFrame);
  EXPECT_EQ(mixer->filled(), 3);
}

TEST_F(Mixer, AHoleDeletedWhileItFillsEndsItsTurnWithoutHarm) {
  eng::Image& a = hole("A", {200, 500});
  eng::Image& b = hole("B", {400, 500});
  mixer->halls = {a, b};
  ASSERT_TRUE(framesUntil([&] { return a.fillAmount > 0.2f; }, 300));
  a.object().destroy();
  const Filling fb = watch(b, 5);
  EXPECT_TRUE(fb.full);
  EXPECT_EQ(mixer->filled(), 1);
}

}  // namespace
