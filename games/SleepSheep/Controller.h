#pragma once
// The sleepy sheep, the closing scene of "Suvi'sLetter": Suvi falls asleep to a lullaby while a
// sheep runs again and again at a fence, and the child taps (or presses space) to make it jump.
// A sheep that runs into the fence wakes Suvi; the lose panel's button starts the lullaby again.
// Once the lullaby has played to its end, the next sheep to reach the end of its run ends the
// game with a hush.
#include <vector>

#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class Hand;

namespace eng {
class Object;
class SkeletonAnimation;
}  // namespace eng

namespace SleepSheep {

class NightSky;

class Controller : public Level {
 public:
  /// The meadow of the last play in this run of the game, so the next one opens in another.
  static inline int lastMeadow = -1;
  /// Where the sheep starts each run after its first.
  eng::Ref<eng::Object> spawnPoint;
  /// The fence; its colliders are off while the sheep is in the air.
  eng::Ref<eng::Object> fence;
  /// The range of the sheep's running push, `maxforce` left out.
  int minforce = 150, maxforce = 201;
  /// The panel shown when the sheep hits the fence, with its retry button.
  eng::Ref<eng::Object> sheepLose;
  /// Where the tutorial hand taps.
  eng::Ref<eng::Object> handPoint;
  /// The tutorial hand; it goes once the first sheep is past the fence.
  eng::Ref<Hand> hand;
  /// The hand should tap now.
  bool handJump = false;
  /// The tutorial is still due.
  bool firstTime = false;
  /// The lullaby's length in seconds: the time to play without a loss.
  float nanaTime = 0;
  /// Seconds of lullaby heard in this attempt.
  float ownTimer = 0;
  /// The sheep has hit the fence; taps do nothing until the retry.
  bool dead = false;
  SoundClip boing, shh, endNarr;
  /// Said with the lose panel: what happened and what to press.
  SoundClip loseNarr;
  eng::Ref<eng::SkeletonAnimation> suvi;
  eng::Template transTemplate;
  /// The lullaby's length when its clip cannot be read.
  float defaultNanaTime = 51;
  /// Seconds from the start of play to the first run.
  float guideSeconds = 4;
  /// The stars that come out one by one while the lullaby plays.
  eng::Ref<NightSky> sky;

  /// The lullaby is over and a sheep has reached the end of its run: the hush, then the end.
  void Win();
  /// True once the hush before the end has begun.
  bool ending() const { return ending_; }
  /// The lullaby's length from its clip, or the default (logged) when there is none.
  float LullabyLength() const;
  /// Suvi wakes up: the sheep has bumped into the fence.
  void WakeSuvi();
  /// Suvi falls asleep again, as at the start of play.
  void FallAsleep();
  /// The hand leaves the screen for now (a loss); it comes back with the next run.
  void HideHand();

 protected:
  void awake() override;
  void onDestroy() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Update2() override;
  void End2() override;
  void Restart2() override;

 private:
  eng::Routine MoveObj(eng::Ref<eng::Object> go);
  eng::Routine SleepSounds();
  eng::Routine WakeAfter(float seconds);
  bool ending_ = false;
};

}  // namespace SleepSheep
