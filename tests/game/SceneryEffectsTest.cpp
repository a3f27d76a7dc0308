// The ambient scenery effects: drifting clouds, lightning, storm flashes, a background fitted to
// the view, a stepping spinner, an animation on each enable and a second camera drawn into a
// full-screen picture.
#include <cmath>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "presentation/Background.h"
#include "presentation/Cloud.h"
#include "presentation/Lightning.h"
#include "presentation/LoadingGif.h"
#include "presentation/OnEnableAnimation.h"
#include "presentation/ScreenEffectsCamera.h"
#include "presentation/StormFlash.h"
#include "tests/game/GameStatics.h"
#include "tests/support/Headless.h"

namespace {

// Runs the scenery components in a headless engine and checks their effect on transforms, images
// and cameras as the frames pass. Sounds go through replaced seams into a call log, which the
// storm test reads to find its thunder. Times are counted in frames at 60 a second, so most time
// checks allow a few frames of slack. Components get their settings right after they are added,
// before the frame or the switching on that makes them act.
class Scenery : public test::Headless, public test::CallLog {
 protected:
  // The handlers capture this fixture, so they may not outlive it; the destructor takes them out
  // again.
  Scenery() {
    auto& s = seams::sound();
    s.PlayEffect = [this](const SoundClip& c) { callLog.push_back("effect:" + c.name); };
    s.PlayBackground = [this](const SoundClip& c) { callLog.push_back("background:" + c.name); };
  }
  // The engine goes first, while the handlers and the call log still exist for anything that plays
  // a sound as it is torn down. Then the seams are reset, so no handler is left pointing at a
  // destroyed fixture.
  ~Scenery() override {
    engine.reset();
    seams::resetAll();
  }
  // The first call makes the canvas and later calls share it. The image is stretched over its
  // parent.
  eng::Object& uiImage(const std::string& name) {
    if (!canvas_) {
      canvas_ = &eng::Object::create("Canvas");
      canvas_->add<eng::Canvas>();
      eng::RectTransform::of(*canvas_);
    }
    eng::Object& o = eng::Object::create(name, canvas_);
    eng::RectTransform::of(o).stretch();
    o.add<eng::Image>();
    return o;
  }
  /// Seconds of frames at the headless 60 a second.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

 private:
  // Null until uiImage is first called.
  eng::Object* canvas_ = nullptr;
};

TEST_F(Scenery, CloudsDriftAtTheirDrawnSpeedAndComeBackFromTheOtherSide) {
  struct Case {
    bool right;
    float start, speed;
    float after;  // x one second later
  };
  // 3 units a second either way; past 8 on its way, a cloud comes in at the other edge
  for (const Case c : {Case{false, 0, 3, -3}, Case{true, 0, 3, 3}, Case{true, 7, 3, -8 + 2}, Case{false, -7, 3, 8 - 2}}) {
    eng::Object& o = eng::Object::create("Cloud");
    o.transform().setPosition(eng::Vec3{c.start, 2, 1});
    auto& cloud = o.add<Cloud>();
    // Equal limits leave the random draw a single outcome, so the distance can be worked out
    // beforehand.
    cloud.minSpeed = cloud.maxSpeed = c.speed;
    cloud.maxPos = 8;
    cloud.directionRight = c.right;
    frames(1);  // its first frame draws the speed and moves
    const float moved = o.transform().position().x;
    // One frame has already run, and these 59 complete the second.
    seconds(1 - 1.0 / 60);
    // The sign of speed carries the direction, negative to the left.
    EXPECT_FLOAT_EQ(cloud.speed, c.right ? c.speed : -c.speed);
    // From 7 at 3 units a second the cloud reaches 8 after a third of a second, comes in at -8 and
    // covers 2 more units, ending at -6.
    EXPECT_NEAR(o.transform().position().x, c.after, 0.02f) << "from " << c.start << " first step to " << moved;
    EXPECT_FLOAT_EQ(o.transform().position().y, 2);
    EXPECT_FLOAT_EQ(o.transform().position().z, 1);
    o.destroy();
  }
  // speeds are drawn within their range
  for (int i = 0; i < 20; ++i) {
    auto& cloud = eng::Object::create("Cloud").add<Cloud>();
    cloud.minSpeed = 0.2f;
    cloud.maxSpeed = 0.6f;
    frames(1);
    // A cloud heading left holds a negative speed, so these bounds count on a new cloud heading
    // right.
    EXPECT_GE(cloud.speed, 0.2f);
    EXPECT_LE(cloud.speed, 0.6f);
  }
}

TEST_F(Scenery, LightningKeepsItsFillUntilTheFirstStrikeAndIsEmptyInEveryPauseAfter) {
  eng::Object& bolt = uiImage("Bolt");
  auto& img = *bolt.get<eng::Image>();
  img.type = eng::ImageType::Filled;
  // A value that is neither 0 nor 1 makes the first change by the lightning easy to recognise.
  img.fillAmount = 0.4f;
  auto& l = bolt.add<Lightning>();
  l.timeRange = {1, 2};
  l.lightningTime = 0.2f;
  l.extraLightningTime = 0.3f;
  // the authored fill until the first strike, after a pause within the range
  int f = 0;
  while (img.fillAmount == 0.4f && f < 200) frames(1), ++f;
  EXPECT_GE(f / 60.0, 1 - 0.05);
  // The loop gives up after 200 frames, about 3.3 seconds, so a strike that never comes fails
  // here.
  EXPECT_LE(f / 60.0, 2 + 0.05);
  // then ten seconds: where each strike starts and ends, the fill 0 in between
  std::vector<double> starts{f / 60.0}, ends;
  // The loop above ended because the first strike began, and its start is already in the list.
  // Starting with false would record it twice.
  bool striking = true, sawFull = false;
  for (int k = 1; k <= 600; ++k) {
    frames(1);
    const double t = (f + k) / 60.0;
    const bool on = img.fillAmount > 0;
    if (on && !striking) starts.push_back(t);
    if (!on && striking) ends.push_back(t);
    sawFull = sawFull || img.fillAmount == 1;
    striking = on;
  }
  // A strike and its pause last at most about 2.5 seconds, so ten seconds hold more than three
  // starts.
  ASSERT_GE(starts.size(), 3u);
  EXPECT_TRUE(sawFull) << "the whole bolt shows";
  // A pause needs the end of one strike and the start of the next. The two limits leave out a last
  // strike that lacks either.
  for (std::size_t k = 0; k + 1 < starts.size() && k < ends.size(); ++k) {
    const double pause = starts[k + 1] - ends[k];
    EXPECT_GE(pause, 1 - 0.05) << "pause " << k;
    EXPECT_LE(pause, 2 + 0.05) << "pause " << k;
    EXPECT_NEAR(ends[k] - starts[k], 0.2 + 0.3, 0.06) << "the fill, then the whole bolt for a moment";
  }
}

TEST_F(Scenery, StormPlaysItsMusicAndFlashesWhiteWithEveryThunder) {
  eng::Object& flash = uiImage("Flash");
  auto& img = *flash.get<eng::Image>();
  // White but fully transparent, so the brightness seen later comes from the storm alone.
  img.color = eng::Color::white().withAlpha(0);
  auto& storm = flash.add<StormFlash>();
  storm.stormBg = {"MusicStorm"};
  storm.thunder = {"Thunder"};
  storm.maxAlpha = 0.6f;
  storm.flashTime = 0.5f;
  storm.timeRange = {2, 3};
  frames(1);
  EXPECT_EQ(count("background:MusicStorm"), 1);
  std::vector<double> claps;
  float lastAlpha = 0;
  bool fading = true;
  for (int f = 0; f < 60 * 12; ++f) {
    // Comparing the count before and after a single frame tells in which frame a thunder was
    // played.
    const int before = count("effect:Thunder");
    frames(1);
    if (count("effect:Thunder") > before) {
      claps.push_back(f / 60.0);
      EXPECT_NEAR(img.color.a, 0.6f, 0.05f) << "a flash starts bright";
      // The jump to a new flash is the one permitted rise. It becomes the new starting point, and
      // continue skips the fading check for this frame.
      lastAlpha = img.color.a;
      continue;
    }
    if (img.color.a > lastAlpha + 1e-4f) fading = false;
    lastAlpha = img.color.a;
    EXPECT_FLOAT_EQ(img.color.r, 1);
  }
  EXPECT_TRUE(fading) << "a flash only fades";
  // A flash and the longest pause take 3.5 seconds, so claps come by about 3, 6.5 and 10 seconds
  // at the latest, within the twelve that are run.
  ASSERT_GE(claps.size(), 3u);
  // No flash comes before the first clap, so its time is compared with the range as it is.
  EXPECT_GE(claps[0], 2 - 0.05);
  EXPECT_LE(claps[0], 3 + 0.05);
  for (std::size_t k = 1; k < claps.size(); ++k) {
    // Claps at 2.5 and 5.5 seconds, for example, leave a pause of 2.5.
    const double gap = claps[k] - claps[k - 1] - 0.5;  // the flash, then the pause
    EXPECT_GE(gap, 2 - 0.05);
    EXPECT_LE(gap, 3 + 0.05);
  }
}

TEST_F(Scenery, BackgroundFitsTheWidthOrCoversTheWholeView) {
  // The orthographic size is half the height of the view: 3.75 gives 7.5 units.
  eng::Object::create("Camera").add<eng::Camera>().orthographicSize = 3.75f;
  struct Case {
    bool onlyHorizontal;
    float scale;
  };
  // a 10 x 5 picture on a 13.34 x 7.5 view: the width needs 1.334, the height 1.5
  for (const Case c : {Case{true, 13.34f / 10}, Case{false, 1.5f}}) {
    eng::Object& bg = eng::Object::create("Background");
    // Starting from 3 shows that the fitted scale replaces the old one and isn't multiplied into
    // it; z has to come back to 1 as well.
    bg.transform().setLocalScale(3);
    bg.add<eng::SpriteRenderer>("menus/lock").size = {10, 5};
    bg.add<Background>().onlyHorizontal = c.onlyHorizontal;
    frames(1);
    EXPECT_NEAR(bg.transform().localScale().x, c.scale, 1e-3f);
    EXPECT_NEAR(bg.transform().localScale().y, c.scale, 1e-3f);
    EXPECT_FLOAT_EQ(bg.transform().localScale().z, 1);
    bg.destroy();
  }
}

TEST_F(Scenery, TheSpinnerTurnsClockwiseInWholeStepsAtMostOneAFrame) {
  struct Case {
    float time;
    int frames, steps;
  };
  // a step each 0.1 s at 60 frames a second; steps shorter than a frame still come one a frame
  for (const Case c : {Case{0.1f, 60, 9}, Case{0.001f, 30, 29}}) {
    eng::Object& o = eng::Object::create("Spinner");
    auto& gif = o.add<LoadingGif>();
    gif.angle = 30;
    gif.time = c.time;
    // The first frame makes no step. Of 60 frames 59 remain, and at six frames a step they hold 9
    // whole steps; of 30 frames 29 remain, with one step each.
    frames(c.frames);
    // The rotation isn't wrapped at a full turn: 29 steps read -870 degrees.
    EXPECT_NEAR(o.transform().localRotation(), -30.f * static_cast<float>(c.steps), 1e-3f) << "time " << c.time;
    o.destroy();
  }
}

TEST_F(Scenery, AnAnimationPlaysEachTimeItsObjectIsSwitchedOn) {
  eng::Object& o = eng::Object::create("PopUp");
  auto& animator = o.add<eng::Animator>();
  animator.addState("Idle", std::make_shared<eng::AnimationClip>("Idle"));
  animator.addState("Open", std::make_shared<eng::AnimationClip>("Open"));
  o.add<OnEnableAnimation>().animationName = "Open";
  frames(1);
  for (int k = 0; k < 2; ++k) {
    // Puts the animator back to another state, so that Open can only come from the switching on
    // that follows.
    animator.play("Idle");
    o.setActive(false);
    o.setActive(true);
    // No frame runs in between, so the animation has to start within setActive itself.
    EXPECT_EQ(animator.currentState(), "Open") << "time " << k;
  }
}

TEST_F(Scenery, TheEffectsCameraDrawsIntoAFullScreenPictureAndFollowsTheMainCamera) {
  constexpr int kEffects = 8;  // the layer only the effects camera sees
  eng::Object& main = eng::Object::create("Main Camera");
  auto& mainCam = main.add<eng::Camera>();
  mainCam.background = eng::Color::rgb(0x000000);
  // Leaves out just the effects layer, so a spark seen in the final image must have come through
  // the picture.
  mainCam.cullingMask = ~(1u << kEffects);
  eng::Object& spark = eng::Object::create("Spark");
  spark.setLayer(kEffects);
  spark.add<eng::SpriteRenderer>().size = {1, 1};
  spark.get<eng::SpriteRenderer>()->sprite = "menus/lock";

  eng::Object& canvas = eng::Object::create("Canvas");
  canvas.add<eng::Canvas>();
  eng::RectTransform::of(canvas);
  eng::Object& picture = eng::Object::create("Picture", &canvas);
  eng::RectTransform::of(picture).stretch();
  auto& raw = picture.add<eng::RawImage>();
  raw.raycastTarget = false;
  // Black at first, so that the white checked below shows that the component set the colour.
  raw.color = eng::Color::black();

  eng::Object& rig = eng::Object::create("EffectsCamera");
  // Keeps the component from starting before its camera and target picture are assigned.
  rig.setActive(false);
  auto& cam = rig.add<eng::Camera>();
  cam.setEnabled(false);
  cam.cullingMask = 1u << kEffects;
  // Alpha 0 keeps the empty parts of the effects picture clear, so it doesn't cover what the main
  // camera draws.
  cam.background = eng::Color::rgb(0x000000, 0);
  auto& effects = rig.add<ScreenEffectsCamera>();
  effects.cam = cam;
  effects.targetImage = raw;
  rig.setActive(true);
  EXPECT_TRUE(cam.enabled());
  EXPECT_EQ(raw.color, eng::Color::white());
  ASSERT_NE(effects.texture, nullptr);
  EXPECT_EQ(effects.texture->width(), 1334);
  EXPECT_EQ(effects.texture->height(), 750);

  // a scene load: the effects camera takes the main camera's size, then follows it
  mainCam.orthographicSize = 5;
  main.transform().setPosition(eng::Vec3{2, -1, -10});
  buildList().set(0, "Next", [](eng::Scene&) {});
  // Loading additively keeps the cameras and the picture alive while still giving the component a
  // scene load to react to.
  engine->scenes().load("Next", eng::LoadMode::Additive);
  frames(3);
  EXPECT_FLOAT_EQ(cam.orthographicSize, 5);
  EXPECT_FLOAT_EQ(rig.transform().position().x, 2);
  EXPECT_FLOAT_EQ(rig.transform().position().y, -1);

  spark.transform().setPosition(eng::Vec3{2, -1, 0});  // where both cameras look
  eng::Renderer& r = engine->service<eng::Renderer>();
  r.renderNow();
  // The middle of the 1334 x 750 view, where the spark lands because both cameras stand at its x
  // and y.
  const eng::Color centre = r.pixel(667, 375);
  EXPECT_GT(centre.r + centre.g + centre.b, 0.3f) << "the spark shows through the full-screen picture";
  spark.setLayer(0);
  mainCam.cullingMask = 0;  // nothing for the main camera
  cam.cullingMask = 0;      // and nothing for the effects camera
  r.renderNow();
  const eng::Color empty = r.pixel(667, 375);
  // Had the texture kept its contents from the render before, the spark would still show here.
  EXPECT_LT(empty.r + empty.g + empty.b, 0.05f);
}

}  // namespace
