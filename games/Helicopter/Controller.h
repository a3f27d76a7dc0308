#pragma once
// The helicopter flight, the closing scene of the storm: Heli flies home over the town. The
// helicopter stays near the left edge and falls gently; while the child holds a finger down it
// climbs. The town scrolls past: windmills to fly over (touching one is a gentle crash: the world
// slows and the helicopter blinks, safe, for a second), cards to collect (each one counts and
// makes the helicopter loop), buildings that change as they come round again. Once the
// mountains behind the town have come round `mountainLoop` times, the windmills go, Heli's home
// comes into view, and the helicopter settles as the world comes to rest: the flight is won.
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class Hand;
class ProgressBarUI;

namespace eng {
class Collider2D;
class Object;
class ParticleEmitter;
class Rigidbody2D;
class SkeletonAnimation;
class Text;
}  // namespace eng

namespace Helicopter {

class Card;

class Controller : public Level {
 public:
  /// Stars bursting from a collected card.
  static constexpr int kCardStars = 50;
  /// Seconds the helicopter blinks, safe, after a crash.
  static constexpr float kSafeSeconds = 1;
  /// Seconds from the finish's start until the helicopter settles, and the settling.
  static constexpr float kFinishWait = 8, kSettleSeconds = 3;
  /// Seconds up in the top of the sky before Heli says to fly lower.
  static constexpr float kTooHighSeconds = 2.5f;

  float countdownTimer = 1;
  eng::Ref<Hand> hand;
  int mountainLoop = 2;
  float lowSpeed = 0.5f;
  float realSpeed = 0.5f;
  /// The building pictures (sprite names).
  std::vector<std::string> levelBuilds;
  float heliScreenOffset = 0.5f;
  float heliGravityScale = 3;
  float heliImpulseForce = 2;
  /// Upward push while held: added as heliNormalForce × frame time every frame, a steady force.
  float heliNormalForce = 2;
  float heliTiltMax = 30;
  /// The helicopter: its body, its collider tagged "Player", its first child the pose below.
  eng::Ref<eng::Object> heliTrans;
  /// The touch area: a press calls StartUp, a release EndUp.
  eng::Ref<eng::Object> touchDetection;
  float acrobaticTime = 0.5f;
  eng::Ref<eng::ParticleEmitter> crashPS;
  SoundClip crashEffect;
  /// The helicopter's own rig ("idle", "hit").
  eng::Ref<eng::SkeletonAnimation> heliAnim;
  eng::Ref<ProgressBarUI> progressBar;
  int buildsCont = 0;
  int maxBuilds = 0;
  eng::Ref<eng::Text> cardsNumber;
  int cardsCont = 0;
  bool heliInvencible = false;
  eng::Ref<eng::Rigidbody2D> heliRB;
  eng::Ref<eng::Collider2D> heliCollider;
  int maxBuildsInCam = 4;
  std::vector<int> currBuilds;
  int buildsSpawns = 0;
  bool isRoutineRunning = false;
  eng::RoutineHandle speedRoutine;
  eng::Template transitionPref;
  std::string endNarr;
  eng::RoutineHandle routineUp;
  bool pressed = false;

  /// The helicopter's first child, which turns (tilt and loop together) and blinks.
  eng::Ref<eng::Object> pose;
  /// Heli in the bubble, reacting ("ok" for a card, "wrong" for a crash, "talk").
  eng::Ref<eng::SkeletonAnimation> pilot;
  /// How quickly the helicopter's speed settles (its body's damping).
  float heliDamping = 1.5f;
  /// The storm's rain and lightning, which end with the finish.
  eng::Ref<eng::Object> storm;
  /// Said once the helicopter has stayed up in the top of the sky a while.
  std::string tooHighNarr;
  /// Crashes in this play (the bot and the tests watch it).
  int crashes = 0;

  void RealStart();
  void StartPositions();
  /// The helicopter touched a windmill that shows.
  void HitObstacle();
  /// The helicopter touched a card that shows.
  void HitCard(Card& card);
  /// A finger went down on the touch area.
  void StartUp();
  /// The finger came up.
  void EndUp();
  /// The next building's picture (none once the finish has begun); counts the building.
  std::string GetBuild();
  /// True when picture `index` is among the last maxBuildsInCam; otherwise remembers it.
  bool SameBuild(int index);
  void HitSky();
  void OutSky();
  /// The finishing scenery has passed for the last time: the obstacles go and the finish runs.
  void StartTrancision();

  /// True once StartTrancision has run.
  bool finishStarted() const { return finishStarted_; }
  /// True while the helicopter answers the finger (the countdown is over, the settling not begun).
  bool flying() const { return flying_ && !gameFinished; }
  /// True once the game has ended (the pop-up shows).
  bool ended() const { return finished_; }
  /// The nose-up tilt for a vertical speed, degrees.
  float TiltFor(float verticalSpeed) const;
  /// The loop's own turn now, degrees (0 outside a loop).
  float loopAngle() const { return loopAngle_; }

 protected:
  void awake() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Update2() override;
  void End2() override;
  void Restart2() override;

 private:
  /// Starts a speed ramp in place of the one running.
  void Ramp(float targetSpeed, float duration);
  void PlayPilot(const char* animation);
  void ShowRotation(float tilt);
  void SetShown(bool on);
  int PickBuild();
  eng::Routine HeliRespawn();
  eng::Routine RoutineUp();
  eng::Routine ChangeSpeed(float targetSpeed, float changeSpeedDuration);
  eng::Routine HeliAcrobatic();
  eng::Routine FinishRoutine();
  eng::Routine TooHigh();
  eng::Routine ClearSky();

  eng::RoutineHandle respawnRoutine_, acrobaticRoutine_, tooHighRoutine_;
  float tilt_ = 0, loopAngle_ = 0;
  double lastTooHigh_ = -1e9;
  bool flying_ = false, finished_ = false, finishStarted_ = false, upRoutineStarted_ = false, inSky_ = false;
  bool thinPoolSaid_ = false, noPicturesSaid_ = false;
};

}  // namespace Helicopter
