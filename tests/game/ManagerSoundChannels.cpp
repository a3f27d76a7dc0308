/*
 * Plays sounds on the channels of ManagerSound and steps real time in frames, 60 to the second, to
 * see which source sounds, waits or is gone. A channel is a queue: low priority joins at the back
 * and waits, high priority goes to the head and sounds along with the rest, and clearing stops the
 * others first. Channel 0 carries the background, 1 the effects and 2 the narrations. Tests hold
 * their sources through Ref, which turns false once a source has been deleted, so the end of a
 * sound can be checked without touching a dead object.
 */
#include "tests/game/SoundFixture.h"

namespace {

using Ref = eng::Ref<ManagerSoundSource>;

class ManagerSoundChannels : public test::SoundFixture {
 protected:
  // Each test starts with ManagerSound set up. The test that needs it without a template is a
  // plain TEST further down.
  ManagerSoundChannels() { init(); }
};

TEST_F(ManagerSoundChannels, SecondNarrationWaitsAndStartsWhenTheFirstEnds) {
  Ref first = ManagerSound::PlayNarration("hello");  // 0.5 s
  Ref second = ManagerSound::PlayNarration("bye");   // 0.25 s
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(playing(first));
  EXPECT_FALSE(playing(second));
  EXPECT_FALSE(second->Started());
  EXPECT_EQ(ManagerSound::Channels[2].front(), first.get());

  // 0.5 s is 30 frames, so after 29 the first narration has one frame left.
  frames(29);
  EXPECT_TRUE(playing(first));
  EXPECT_FALSE(playing(second));
  frames(1);  // 0.5 s of real time: the first has been heard whole
  EXPECT_FALSE(first);
  EXPECT_TRUE(playing(second));
  // The second one started in the frame that ended the first, so its whole 0.25 s is still ahead:
  // 15 frames.
  EXPECT_EQ(framesUntilGone(second), 15);
  EXPECT_TRUE(ManagerSound::Channels[2].empty());
  EXPECT_TRUE(ManagerSound::NarrationsL.empty());
}

TEST_F(ManagerSoundChannels, StoppingTheFirstNarrationStartsTheNextAtOnce) {
  Ref first = ManagerSound::PlayNarration("long");
  Ref second = ManagerSound::PlayNarration("hello");
  Ref third = ManagerSound::PlayNarration("bye");
  frames(10);
  // The stop hands the channel on within the call. The second narration sounds before a frame has
  // passed, while the first object still exists until the frame ends.
  ManagerSound::StopSound(first.get());
  EXPECT_FALSE(first->source->isPlaying());  // silent now, deleted at the end of the frame
  EXPECT_TRUE(playing(second));
  EXPECT_FALSE(playing(third));
  frames(1);
  EXPECT_FALSE(first);
  // Stopping one that waits takes it out of the queue and leaves the playing one alone.
  ManagerSound::StopSound(third.get());
  frames(1);
  EXPECT_FALSE(third);
  EXPECT_TRUE(playing(second));
  EXPECT_EQ(ManagerSound::Channels[2].size(), 1u);
}

TEST_F(ManagerSoundChannels, EffectsSoundTogetherNewestAtTheHead) {
  Ref a = ManagerSound::PlayEffect(clip("pop", 0.5));
  frames(5);
  Ref b = ManagerSound::PlayEffect(clip("ding", 0.5));
  EXPECT_TRUE(playing(a));
  EXPECT_TRUE(playing(b));
  ASSERT_EQ(ManagerSound::Channels[1].size(), 2u);
  EXPECT_EQ(ManagerSound::Channels[1].front(), b.get());
  // The first effect lasts 30 frames and 5 have passed, so 25 are left. The other began 5 frames
  // later and therefore outlives it by 5.
  EXPECT_EQ(framesUntilGone(a), 25);  // each ends after its own length
  EXPECT_TRUE(playing(b));
  EXPECT_EQ(framesUntilGone(b), 5);
}

TEST_F(ManagerSoundChannels, NewBackgroundReplacesTheOldAndLoops) {
  Ref old = ManagerSound::PlayBackground(clip("menu", 0.25));
  frames(3);
  Ref tune = ManagerSound::PlayBackground(clip("chapter", 0.25));
  EXPECT_FALSE(old->source->isPlaying());
  EXPECT_TRUE(playing(tune));
  // The replaced background is silent at once, but it is deleted and leaves BackgroundsL with the
  // end of the frame.
  frames(1);
  EXPECT_FALSE(old);
  ASSERT_EQ(ManagerSound::Channels[0].size(), 1u);
  EXPECT_EQ(ManagerSound::BackgroundsL.size(), 1u);
  frames(120);  // eight times its length
  EXPECT_TRUE(playing(tune));
  ManagerSound::StopType(ManagerSound::TYPE_BACKGROUND);
  frames(1);
  EXPECT_FALSE(tune);
}

TEST_F(ManagerSoundChannels, LoopingEffectQueuedBehindAClickStartsWhenTheClickEnds) {
  Ref click = ManagerSound::PlayEffect(clip("click", 0.2));
  // Low priority on channel 1 puts the siren behind the click. PlayEffect would have let both
  // sound together.
  Ref siren = ManagerSound::PlaySound(clip("siren", 0.25), true, 1, ManagerSound::FLAG_PRIORITY_LOW,
                                      ManagerSound::TYPE_EFFECT);
  ASSERT_TRUE(siren);
  EXPECT_FALSE(playing(siren));
  // 0.2 s is 12 frames, so 11 leave the click one short of its end.
  frames(11);
  EXPECT_TRUE(playing(click));
  EXPECT_FALSE(playing(siren));
  frames(1);  // 0.2 s
  EXPECT_FALSE(click);
  EXPECT_TRUE(playing(siren));
  // 300 frames are 5 s, twenty rounds of the 0.25 s clip.
  frames(300);
  EXPECT_TRUE(playing(siren));  // a loop lives until it is stopped
  siren->Stop(0);
  frames(1);
  EXPECT_FALSE(siren);
}

TEST_F(ManagerSoundChannels, PriorityFlagsPlaceTheSound) {
  // One row per priority value, with what it must do to a new sound and to the one already on the
  // channel. Flags are tested in the order high, clear, low, which decides the rows that combine
  // two of them. With 0 no flag matches: a source is still returned, but it joins no channel and
  // stays silent.
  struct Case {
    int priority;
    bool onChannel, atHead, playsNow, oldStillPlays;
  };
  const Case cases[] = {
      {ManagerSound::FLAG_PRIORITY_LOW, true, false, false, true},
      {ManagerSound::FLAG_PRIORITY_HIGH, true, true, true, true},
      {ManagerSound::FLAG_CLEAR_CHANNEL, true, true, true, false},
      {10, true, true, true, true},  // 8 + 2: the high flag is the first that matches
      {5, true, true, true, false},  // 4 + 1: clear wins over low
      {0, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "priority " << c.priority);
    // The clips last 5 s, so within a round nothing ends by itself, and a silent sound was held
    // back or stopped.
    Ref old = ManagerSound::PlaySound(clip("old", 5), false, 5, ManagerSound::FLAG_PRIORITY_HIGH, ManagerSound::TYPE_EFFECT);
    Ref s = ManagerSound::PlaySound(clip("new", 5), false, 5, c.priority, ManagerSound::TYPE_EFFECT);
    ASSERT_TRUE(s);
    auto& ch = ManagerSound::Channels[5];
    EXPECT_EQ(std::find(ch.begin(), ch.end(), s.get()) != ch.end(), c.onChannel);
    EXPECT_EQ(!ch.empty() && ch.front() == s.get(), c.atHead);
    EXPECT_EQ(playing(s), c.playsNow);
    EXPECT_EQ(playing(old), c.oldStillPlays);
    // Stopping by type also reaches the source of priority 0, which StopChannel could not find on
    // a channel.
    ManagerSound::StopType(ManagerSound::TYPE_EFFECT);
    frames(1);
    EXPECT_FALSE(s);
    EXPECT_TRUE(ch.empty());
  }
}

TEST_F(ManagerSoundChannels, BadClipOrChannelIsReportedAndPlaysNothing) {
  struct Case {
    eng::ClipPtr clip;
    int channel;
    const char* message;
  };
  const Case cases[] = {
      {nullptr, 1, "ManagerSound error: clip is NULL."},
      {clip("x", 1), -1, "ManagerSound error: channel is (<0) or (>MAX_CHANNELS)."},
      {clip("x", 1), ManagerSound::MAX_CHANNELS, "ManagerSound error: channel is (<0) or (>MAX_CHANNELS)."},
  };
  for (const Case& c : cases) {
    eng::log::clear();
    EXPECT_EQ(ManagerSound::PlaySound(c.clip, false, c.channel, ManagerSound::FLAG_PRIORITY_HIGH, ManagerSound::TYPE_EFFECT),
              nullptr);
    EXPECT_TRUE(eng::log::contains(c.message)) << c.message;
  }
  EXPECT_TRUE(ManagerSound::EffectsL.empty());
  // A refused call leaves no object behind in the persistent scene, where the sources live.
  EXPECT_EQ(engine->scenes().persistent().rootCount(), 0u);
}

TEST_F(ManagerSoundChannels, FirstFreeChannelFollowsThePlays) {
  // Channel 0 is empty too at this point, yet it is not offered: the search starts at 1.
  EXPECT_EQ(ManagerSound::CH_FIRST_FREE(), 1);
  ManagerSound::PlayEffect(clip("a", 1));
  EXPECT_EQ(ManagerSound::CH_FIRST_FREE(), 2);
  ManagerSound::PlayNarration("long");
  EXPECT_EQ(ManagerSound::CH_FIRST_FREE(), 3);
  for (int ch = 3; ch < ManagerSound::MAX_CHANNELS; ++ch)
    ManagerSound::PlaySound(clip("c", 1), false, ch, ManagerSound::FLAG_PRIORITY_LOW, ManagerSound::TYPE_EFFECT);
  // With no channel free the answer falls back to 1, so 1 does not prove that channel 1 is empty.
  EXPECT_EQ(ManagerSound::CH_FIRST_FREE(), 1);  // all full
  ManagerSound::StopChannel(6);
  // FindFree searches again after the stop; channel 6 is then the lowest empty one.
  ManagerSound::FindFree();
  EXPECT_EQ(ManagerSound::CH_FIRST_FREE(), 6);
}

TEST_F(ManagerSoundChannels, SoundsCarryOverASceneLoadAndTheQueueGoesOn) {
  Ref tune = ManagerSound::PlayBackground(clip("tune", 0.5));
  Ref first = ManagerSound::PlayNarration("hello");
  Ref second = ManagerSound::PlayNarration("bye");
  engine->scenes().load("Second");
  frames(5);
  ASSERT_EQ(engine->scenes().active()->name(), "Second");
  EXPECT_TRUE(playing(tune));
  EXPECT_TRUE(playing(first));
  // 5 of the 30 frames of "hello" have passed, so the change is due in about 25. 40 is just the
  // limit of the wait.
  EXPECT_TRUE(framesUntil([&] { return playing(second); }, 40));
  EXPECT_FALSE(first);
}

TEST_F(ManagerSoundChannels, FadeOutOnRealTimeThenStops) {
  // Sources end and fade by real time, so a time scale of 0 must not hold them.
  engine->time().setTimeScale(0);  // a paused game still finishes its fades
  Ref s = ManagerSound::PlayBackground(clip("tune", 1));
  s->Stop(0.5f);
  s->Stop(0.5f);  // a second call does not start a second fade
  frames(15);
  // 15 of the 30 fade frames leave half the volume. One frame changes it by about 0.033, so the
  // tolerance allows for a step more or less.
  EXPECT_NEAR(volume(s), 0.5f, 0.04f);
  EXPECT_TRUE(s->Fading());
  // A restarted fade would move neither of these numbers here but a later second call could, so
  // the remaining 15 frames are counted from the first Stop.
  EXPECT_EQ(framesUntilGone(s), 15);
  EXPECT_TRUE(ManagerSound::Channels[0].empty());
}

TEST_F(ManagerSoundChannels, PausedNarrationKeepsTheChannelUntilResumed) {
  Ref first = ManagerSound::PlayNarration("hello");
  Ref second = ManagerSound::PlayNarration("bye");
  frames(10);
  first->Pause(true);
  // Without the pause the first would have ended after 20 more frames. Paused, it keeps its place,
  // and the one behind it goes on waiting.
  frames(120);  // far past the clip's length
  ASSERT_TRUE(first);
  EXPECT_FALSE(playing(second));
  first->Pause(false);
  // The pause does not use up length: 30 frames less the 10 already heard.
  EXPECT_EQ(framesUntilGone(first), 20);
  EXPECT_TRUE(playing(second));

  // A waiting head held by its pause gets the channel once resumed.
  Ref third = ManagerSound::PlayNarration("bye");
  third->Pause(true);
  ManagerSound::StopSound(second.get());
  // Reaching the head does not override a pause. The third is first in line now but starts only
  // with Pause(false).
  EXPECT_FALSE(playing(third));
  third->Pause(false);
  EXPECT_TRUE(playing(third));
}

TEST_F(ManagerSoundChannels, StopTypeStopsOnlyThatTypeAndRefusesUnknownTypes) {
  Ref tune = ManagerSound::PlayBackground(clip("tune", 1));
  Ref pop = ManagerSound::PlayEffect(clip("pop", 1));
  Ref n1 = ManagerSound::PlayNarration("hello");
  Ref n2 = ManagerSound::PlayNarration("bye");
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
  frames(1);
  EXPECT_FALSE(n1);
  EXPECT_FALSE(n2);
  EXPECT_TRUE(playing(tune) && playing(pop));
  // 3 is refused and not read as the types 1 and 2 together.
  ManagerSound::StopType(3);
  EXPECT_TRUE(eng::log::contains("ManagerSound error: StopType knows the types 1, 2 and 4 only"));
  ManagerSound::StopAll();
  frames(1);
  EXPECT_FALSE(tune || pop);
}

TEST(ManagerSoundBeforeInit, NothingPlaysAndTheReasonIsLogged) {
  eng::log::clear();
  // Source is static and may still hold the template of an earlier test in the same process.
  ManagerSound::Source = {};
  EXPECT_EQ(ManagerSound::PlayEffect(test::makeClip("pop", 1)), nullptr);
  EXPECT_TRUE(eng::log::contains("ManagerSound error: Init has not run"));
}

}  // namespace

namespace {

TEST_F(ManagerSoundChannels, NarrationWithoutAFreeVoiceStillHoldsItsTurnForItsLength) {
  // The loops take up all voices of the mixer and never end by themselves. High priority lets them
  // sound together on one channel, where low priority would leave them waiting without a voice.
  for (int i = 0; i < eng::Mixer::kVoices; ++i)
    ManagerSound::PlaySound(clip("rain", 1), true, 5, ManagerSound::FLAG_PRIORITY_HIGH, ManagerSound::TYPE_EFFECT);
  Ref first = ManagerSound::PlayNarration("hello");  // no voice left: silent, but on time
  Ref second = ManagerSound::PlayNarration("bye");
  EXPECT_FALSE(playing(first));
  ManagerSound::StopChannel(5);  // voices free up; the first keeps its turn all the same
  // The turn is timed by the clip's length and not by the mixer: 0.5 s is 30 frames even when
  // nothing is heard.
  EXPECT_EQ(framesUntilGone(first), 30);
  EXPECT_TRUE(playing(second));
}

}  // namespace

namespace {

TEST_F(ManagerSoundChannels, ClosingTheEngineLeavesNoSourceBehind) {
  ManagerSound::PlayBackground(clip("tune", 1));
  ManagerSound::PlayNarration("hello");
  ManagerSound::PlayNarration("bye");
  // The lists are static and outlive the engine, so an entry left in them would point to a
  // destroyed source and reach the next test.
  engine.reset();
  EXPECT_TRUE(ManagerSound::BackgroundsL.empty());
  EXPECT_TRUE(ManagerSound::NarrationsL.empty());
  for (const auto& ch : ManagerSound::Channels) EXPECT_TRUE(ch.empty());
}

}  // namespace
