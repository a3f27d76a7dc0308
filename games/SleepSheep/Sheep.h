#pragma once
// The sheep: a physics body pushed along the ground at the fence, run after run. A tap or the
// space key makes it jump, and the fence lets it through until it lands; touching the fence on
// the ground is the loss. The areas it runs through tell the game when the hand taps ("Hand"),
// when the tutorial is over ("Finish"), when a jump earned its stars ("ShoppingCart") and when
// a run is over ("End").
#include <map>
#include <string>
#include <vector>

#include "core/seams/Sound.h"
#include "engine/anim/RigData.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/physics/Listeners.h"

namespace eng {
class Collider2D;
class Object;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace eng

namespace SleepSheep {

class Controller;

class Sheep : public eng::Component, public eng::TriggerListener, public eng::ContactListener {
 public:
  /// The scene's controller, set when it is created.
  static inline eng::Ref<Controller> cc;
  /// Gravity pulls the sheep this much harder from its first jump on: a quick, round hop.
  static constexpr float kJumpGravityScale = 1.5f;

  eng::Ref<eng::Rigidbody2D> rb;
  /// Push along the sheep's up direction for a jump.
  float jumpForce = 460;
  /// Push along the sheep's right direction for a run; each later run draws its own.
  int movForce = 160;
  /// The fence's colliders, switched off while the sheep is in the air.
  std::vector<eng::Ref<eng::Collider2D>> col;
  bool jumping = false;
  /// The sheep may start its first run.
  bool guide = false;
  /// The first run has started.
  bool started = false;
  SoundClip bee, scratch;
  eng::Ref<eng::Object> starExplosionPos;
  eng::Ref<eng::SkeletonAnimation> anim;
  /// The looks of the sheep (its rig with other wool and faces): each run takes one other than
  /// the last, as if a new sheep came along.
  std::vector<eng::RigPtr> looks;
  /// Runs begun so far, the first one included.
  int runs = 0;
  /// Jumps that carried the sheep over the fence.
  int cleared = 0;

  /// The first run begins: a push to the right.
  void StartMovement();
  /// Back to the spawn point with a new speed: the next run.
  void ResetPos();
  /// The lose panel's retry: the lullaby starts again from its beginning.
  void ResetSheep();
  /// Draws the next run's push from the controller's range.
  void RandomForce();
  /// Jumps now if it may (on the ground, during play, not after a loss).
  void Jump();
  /// True when it may jump now.
  bool CanJump() const;
  /// Puts on look `k` of `looks`.
  void Wear(std::size_t k);
  /// The look worn now.
  std::size_t look() const { return look_; }

  void onTriggerEnter(eng::Collider2D& other) override;
  void onTriggerExit(eng::Collider2D& other) override;
  void onContactEnter(const eng::Collision2D& collision) override;

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  eng::Routine GuideAndSong();
  /// The child pressed the jump this frame: the space key, or a tap anywhere but on a button.
  bool JumpPressed() const;
  void Land();
  void HitFence();
  void Area(eng::Object& area);
  void SetFenceColliders(bool on);
  void Push(float force);
  void NextLook();
  void Play(const std::string& animation, bool loop, const std::string& then = "");

  bool guideStarted_ = false;
  std::size_t look_ = 0;
  /// How many of the sheep's colliders are inside each area, by the area's object: an area
  /// counts when the first one enters, however many colliders the sheep has.
  std::map<eng::Id, int> inside_;
};

}  // namespace SleepSheep
