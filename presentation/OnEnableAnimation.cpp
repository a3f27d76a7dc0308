/*
 * Plays the named state on every enable; an empty name or a missing animator does nothing.
 */
#include "presentation/OnEnableAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"

void OnEnableAnimation::awake() { animator = get<eng::Animator>(); }

void OnEnableAnimation::onEnable() {
  if (animationName.empty()) return;
  if (eng::Animator* a = animator.get()) a->play(animationName, animationLayer);
}
