#pragma once
// The sheep's course across the meadow, in world units: the ground, where the sheep waits and
// where each run starts, the fence, and the areas the sheep runs through. The art is drawn to
// these numbers. The arithmetic below says how long a jump stays in the air and how wide the
// moment to tap is, so the content's tuning can be checked for a sheep a child can time, and
// the hand can tap at the right moment of the first run.
#include "engine/core/Time.h"

namespace SleepSheep::course {

/// The top of the ground the sheep runs on.
inline constexpr float kFloorY = -1.55f;
/// The sheep waits here, in view, for its first run; later runs come in from off the left edge.
inline constexpr float kStartX = -5.0f, kSpawnX = -7.7f;
/// The middle of the fence and the half width of its pickets' colliders.
inline constexpr float kFenceX = 1.0f, kFenceHalfWidth = 0.33f;
/// The sheep's colliders around its feet: the woolly body from its back to its chest, and the
/// head in front of it.
inline constexpr float kBodyBack = -0.55f, kBodyFront = 0.5f, kBodyTop = 1.05f;
inline constexpr float kHeadX = 0.62f, kHeadY = 0.92f, kHeadRadius = 0.22f;
/// How far the sheep reaches in front of and behind its feet.
inline constexpr float kFront = kHeadX + kHeadRadius, kBack = -kBodyBack;
/// The end of a run: once the sheep's head is here, the sheep is off the right edge.
inline constexpr float kEndX = 8.5f;
/// Past the fence: the tutorial is over, and a little further the good jump's stars.
inline constexpr float kFinishX = kFenceX + kFenceHalfWidth + 1.2f, kCartX = kFenceX + kFenceHalfWidth + 0.9f;

/// Gravity as the sheep feels it after its first jump (the world's, scaled).
inline constexpr float kGravity = 9.81f * 1.5f;
/// The sheep's mass: a push of F over one physics step makes a speed of F × step ÷ mass.
inline constexpr float kMass = 1;
/// The hand's first tap comes one second after it is told to tap, and presses 0.15 s into it.
inline constexpr float kHandLead = 1.15f;

/// Speed in units a second from a push of `force` over one physics step.
constexpr float speedOf(float force) { return force * eng::Time::kFixedStep / kMass; }
/// Seconds in the air after a jump of `jumpForce`.
constexpr float airSeconds(float jumpForce) { return 2 * speedOf(jumpForce) / kGravity; }
/// The length the sheep must fly over to clear the fence: itself and the fence.
constexpr float clearance() { return kFront + kBack + 2 * kFenceHalfWidth; }
/// Seconds during which a tap makes the sheep clear the fence, running at this push.
constexpr float windowSeconds(float force, float jumpForce) { return airSeconds(jumpForce) - clearance() / speedOf(force); }
/// Where the sheep's head is at the best moment to jump: the middle of the window.
constexpr float bestTakeOffFront(float force, float jumpForce) {
  const float left = kFenceX - kFenceHalfWidth;
  const float flight = speedOf(force) * airSeconds(jumpForce);
  return left - (flight - clearance()) / 2;
}
/// Where the "Hand" area begins so that the hand taps at the best moment of the first run.
constexpr float handAreaX(float firstForce, float jumpForce) {
  return bestTakeOffFront(firstForce, jumpForce) - speedOf(firstForce) * kHandLead;
}

/// The least window a child gets, in seconds: the tuning is refused below it.
inline constexpr float kMinWindow = 0.45f;

}  // namespace SleepSheep::course
