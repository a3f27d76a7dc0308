/*
 * Checks that events fired by animations end as playing sounds. One hook is told a function name
 * and plays one of its two clips on the channel its type selects; the other looks an event name up
 * in its own list. The first tests call the hooks directly, the last two run a clip or a skeletal
 * animation frame by frame until its event is due. Results are read from ManagerSound's static
 * lists, which belong to no single hook.
 */
#include "audio/AnimationSoundEvent.h"
#include "audio/SkeletonEventSound.h"
#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "tests/game/SoundFixture.h"

namespace {

class AnimationSoundHooks : public test::SoundFixture {
 protected:
  AnimationSoundHooks() { init(); }
};

TEST_F(AnimationSoundHooks, AnimationEventPlaysEachSoundByItsType) {
  struct Case {
    AnimationSoundEvent::Type type;
    int channel;
  };
  const Case cases[] = {{AnimationSoundEvent::Type::Effect, 1},
                        {AnimationSoundEvent::Type::Narration, 2},
                        {AnimationSoundEvent::Type::Background, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto& o = eng::Object::create("Door");
    auto& hook = o.add<AnimationSoundEvent>();
    hook.sound = clip("hello", 3);
    hook.sound2 = clip("bye", 3);
    hook.type = c.type;
    EXPECT_TRUE(AnimationSoundEvent::Receive(o, "PlaySound2"));
    ASSERT_EQ(ManagerSound::Channels[static_cast<std::size_t>(c.channel)].size(), 1u);
    // The two clips differ in name, so "bye" shows that PlaySound2 took sound2 and not sound.
    EXPECT_EQ(ManagerSound::Channels[static_cast<std::size_t>(c.channel)].front()->clip->name(), "bye");
    // The lists are static and outlive the door, so the sound is stopped before the next type is
    // tried.
    ManagerSound::StopAll();
    o.destroy();
    frames(1);
  }
}

TEST_F(AnimationSoundHooks, NarrationMissingFromTheSetOrAnUnknownTypePlaysNothing) {
  auto& o = eng::Object::create("Door");
  auto& hook = o.add<AnimationSoundEvent>();
  hook.sound = clip("creak", 1);
  hook.type = AnimationSoundEvent::Type::Narration;
  hook.PlaySound();
  EXPECT_TRUE(ManagerSound::NarrationsL.empty());
  EXPECT_TRUE(eng::log::contains("ManagerSound error: clip is NULL."));
  hook.type = static_cast<AnimationSoundEvent::Type>(7);
  hook.PlaySound();
  EXPECT_TRUE(ManagerSound::EffectsL.empty() && ManagerSound::BackgroundsL.empty());
  EXPECT_FALSE(AnimationSoundEvent::Receive(o, "Jump"));
  EXPECT_TRUE(eng::log::contains("no function 'Jump'"));
}

TEST_F(AnimationSoundHooks, SkeletonEventPlaysTheFirstEntryWithItsNameAndIgnoresOthers) {
  auto& o = eng::Object::create("Sheep");
  auto& hook = o.add<SkeletonEventSound>();
  hook.events = {{"step", clip("step1", 1)}, {"jump", clip("boing", 1)}, {"step", clip("step2", 1)}};
  frames(1);  // the first frame builds the names
  EXPECT_EQ(hook.names, (std::vector<std::string>{"step", "jump", "step"}));

  hook.EventHandler("step");
  ASSERT_EQ(ManagerSound::EffectsL.size(), 1u);
  EXPECT_EQ(ManagerSound::EffectsL.front()->clip->name(), "step1");
  hook.EventHandler("baa");
  hook.EventHandler("");
  EXPECT_EQ(ManagerSound::EffectsL.size(), 1u);
  hook.EventHandler("jump");
  // The newest sound stands at the front of its channel, so "boing" is found there although
  // "step1" was started before it.
  EXPECT_EQ(ManagerSound::Channels[1].front()->clip->name(), "boing");
}

TEST_F(AnimationSoundHooks, ARunTimeClipEventPlaysItsSoundOnTheFrameItIsPassed) {
  auto& o = eng::Object::create("Door");
  auto& hook = o.add<AnimationSoundEvent>();
  hook.sound = clip("creak", 1);
  auto clipWithEvents = std::make_shared<eng::AnimationClip>("open");
  clipWithEvents->addEvent(0.25f, "PlaySound");
  clipWithEvents->addEvent(0.3f, "cheer");  // meant for another listener: ignored here
  auto& anim = o.add<eng::Animation>();
  anim.addClip(clipWithEvents, "open");
  frames(1);
  anim.play("open");
  frames(14);  // 0.233 s
  EXPECT_TRUE(ManagerSound::EffectsL.empty());
  // 16 frames at 60 a second make 0.267 s, just past the event at 0.25 s. The 10 frames after them
  // reach 0.433 s, past "cheer" at 0.3 s, and must not play the sound again.
  frames(2);
  ASSERT_EQ(ManagerSound::EffectsL.size(), 1u);
  EXPECT_EQ(ManagerSound::EffectsL.front()->clip->name(), "creak");
  frames(10);
  EXPECT_EQ(ManagerSound::EffectsL.size(), 1u);
  // Asked directly for 'Jump', Receive logs such a line; a clip's event that this hook does not
  // know must pass in silence.
  EXPECT_FALSE(eng::log::contains("no function 'cheer'"));
}

TEST_F(AnimationSoundHooks, ASkeletalAnimationEventPlaysTheMatchingEffect) {
  eng::RigData rig;
  rig.name = "hooks";
  eng::RigPart body;
  body.name = "body";
  rig.parts.push_back(body);
  eng::RigAnimation jump;
  jump.name = "jump";
  jump.duration = 0.5f;
  jump.events.push_back(eng::AnimationEvent{0.2f, "boing", {}, 0});
  rig.animations.push_back(jump);
  auto& o = eng::Object::create("Sheep");
  auto& skeleton = o.add<eng::SkeletonAnimation>();
  skeleton.setRig(std::make_shared<const eng::RigData>(rig));
  auto& hook = o.add<SkeletonEventSound>();
  hook.events = {{"boing", clip("boing", 1)}};
  frames(1);
  skeleton.setAnimation(0, "jump", false);
  // The event at 0.2 s is due after about 12 frames; 30 frames cover the whole 0.5 s, so a hook
  // that never answers fails the test instead of hanging it.
  EXPECT_TRUE(framesUntil([] { return !ManagerSound::EffectsL.empty(); }, 30));
  EXPECT_EQ(ManagerSound::EffectsL.front()->clip->name(), "boing");
}

}  // namespace
