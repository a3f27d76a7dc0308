/*
 * Binds the object's click to a handler that holds a Ref, so a press after the button is gone does
 * nothing.
 */
#include "core/TransitionPlayButton.h"

#include "core/Main.h"
#include "core/seams/Ui.h"
#include "engine/core/Object.h"

void TransitionPlayButton::awake() {
  seams::ui().BindClick(object(), [self = eng::Ref<TransitionPlayButton>(*this)] {
    if (TransitionPlayButton* b = self.get()) b->OnClick();
  });
}

void TransitionPlayButton::OnClick() {
  Main* m = Main::Instance();
  if (eng::Object* base = m ? m->baseTransition.get() : nullptr) base->setActive(false);
}
