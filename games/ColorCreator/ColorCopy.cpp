/*
 * Pours on contact: the trigger starts the sound, the animation and the spoken colour, then the
 * controller either fills an empty pot or blends into the paint there.
 */
#include "games/ColorCreator/ColorCopy.h"

#include "core/seams/Sound.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/ColorCreator/Colours.h"
#include "games/ColorCreator/Controller.h"

namespace ColorCreator {

void ColorCopy::onTriggerEnter(eng::Collider2D& other) {
  Controller* c = controller.get();
  // The pot is the only thing a cup pours into.
  if (!c || poured || &other.object() != c->colorMix.get() || c->gameFinished) return;
  // Set before anything else so that a further contact with the pot returns at the test above.
  poured = true;
  seams::sound().PlayEffect(c->paintFalling);
  c->canPick = false;
  const eng::SpriteRenderer* pot = other.object().get<eng::SpriteRenderer>();
  // An exact match with resetMix, the colour buildGame gives the pot, means no paint yet; read
  // before the calls below can change it.
  const bool empty = pot && pot->color == c->resetMix;
  if (eng::Object* rig = c->paint.get()) {
    rig->setActive(true);
    if (auto* anim = rig->get<eng::SkeletonAnimation>()) {
      anim->clearTrack(0);  // the last pour has ended: this one starts from its beginning
      anim->addAnimation(0, GetColorName(colorId), false, 0);
    }
  }
  c->SayColour(c->GetColorFomId(colorId));
  if (empty) {
    c->StartHidePaintBucket(object(), true);
    c->StartColorMixOrder(c->GetColorFomId(colorId));
    c->activeColor = colorId;
    c->translateHand = true;
  } else {
    c->StartColorMixing(colorId);
    c->StartHidePaintBucket(object(), false);
  }
  if (auto* collider = get<eng::Collider2D>()) collider->setEnabled(false);
}

}  // namespace ColorCreator
