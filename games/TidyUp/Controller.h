#pragma once
// Tidy up, the closing scene of "DayOfMaintenance": toys lie about a dusty room. The child drags
// each toy onto its outline on the shelf (the little ones into the bucket, at any of its places);
// once every toy is put away the broom comes out, and sweeping it over the floor takes the dust
// away until little enough is left.
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class Hand;
class ManagerSoundSource;

namespace eng {
class Collider2D;
class Object;
class ParticleEmitter;
class SkeletonAnimation;
}  // namespace eng

namespace TidyUp {

class DynamicObjects;
class StaticObjects;

class Controller : public Level {
 public:
  /// Below this many specks of dust the sweep has begun for real and the hand goes (or below
  /// four fifths of the dust, for a floor of fewer specks).
  static constexpr int kHandGoneBelow = 400;
  /// The win comes this long after the dust falls below minPartWin.
  static constexpr float kWinDelay = 0.5f;

  /// The toys' places, by toy; a place is deleted once its toy is put away.
  std::vector<eng::Ref<eng::Object>> objects;
  int objectsCount = 0;
  /// The toy the hand shows first (the toy of objects[0]).
  eng::Ref<eng::Object> tutorialObj;
  eng::Ref<eng::Object> broom;
  eng::Vec3 broomStart;
  bool broomPicked = false;
  eng::Ref<eng::ParticleEmitter> rubbish;
  int minPartWin = 100;
  bool hasFinish = false;
  /// Some bucket place has something in its area.
  bool isBucket = false;
  float hintTime = 3;
  float timeCounter = 0;
  bool hint = false;
  bool canHint = true;
  eng::Ref<ManagerSoundSource> mss;
  SoundClip endNarr;
  eng::Ref<Hand> hand;
  eng::Template transTemplate;

  /// The toys, by index (the same order as objects).
  std::vector<eng::Ref<DynamicObjects>> toys;
  /// Where each toy's place stands, noted when the scene is built, so it is known after the
  /// place is gone.
  std::vector<eng::Vec2> placePositions;
  /// Dust specks on the floor when play starts.
  int dustCount = 500;
  /// Where the hand's sweep ends: the middle of the dusty floor.
  eng::Vec3 sweepTo{0, -2.7f, 0};
  float glideSeconds = 0.25f;
  /// Said when every toy is put away, after the praise: now the broom.
  std::string sweepNarr;
  /// Said after a toy let go over another toy's place: look at the shapes.
  std::string shapeNarr;
  /// A toy is picked up.
  SoundClip pickSound;
  eng::Ref<eng::SkeletonAnimation> brax;

  /// A toy was put away on its place.
  void MouseUp(int index);
  /// The broom goes back against the wall, its sound stopped.
  void ResetBroom();
  /// The held broom follows the finger.
  void FollowFinger(eng::Vec2 world);

  /// A toy was picked up.
  void ToyPicked(DynamicObjects& toy);
  /// A toy was let go away from its place: when it lay over another toy's place, a gentle "not there".
  void ToyMissed(DynamicObjects& toy, const eng::Collider2D& collider);
  /// True when some bucket place holds `collider`, or its area covers `at` (the toy let go in
  /// the frame it arrived, before the physics step saw it there).
  bool BucketHolds(const eng::Collider2D& collider, eng::Vec2 at) const;
  /// A bucket place's area changed: isBucket follows every bucket place, not the last one to change.
  void BucketAreasChanged();
  /// Where toy `index` belongs.
  eng::Vec2 PlacePosition(int index) const;
  /// Every toy is put away.
  bool allPlaced() const { return objectsCount >= static_cast<int>(objects.size()); }
  /// The dust count below which the hand goes.
  int handGoneBelow() const;
  /// Place `index` while it is still there (none once its toy is put away).
  StaticObjects* place(int index) const;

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
  eng::Routine WinRoutine();
  void ShowBroom();
  void PutEverythingAway();
  void HideHand();
  void PlayBrax(const char* animation);
  /// Brax talks for `seconds` (after the cheer or head shake playing now), then stands at ease.
  void TalkWhile(float seconds);
  eng::Routine TalkFor(float seconds);
  eng::RoutineHandle talk_;
};

}  // namespace TidyUp
