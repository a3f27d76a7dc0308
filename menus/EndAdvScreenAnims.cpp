/*
 * Plays the "welldone" animation when the component starts, or logs an error if its object has no
 * Animator.
 */
#include "menus/EndAdvScreenAnims.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

void EndAdvScreenAnims::start() {
  eng::Animator* a = get<eng::Animator>();
  if (!a) {
    eng::log::error("EndAdvScreenAnims on \"{}\": no animation to play \"welldone\"", object().path());
    return;
  }
  a->play("welldone");
}
