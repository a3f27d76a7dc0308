/*
 * Fills the label on the same object from the translation table, either when the profile reports
 * ready or at once through UpdateText, which also calls off the wait.
 */
#include "menus/AutotranslatedText.h"

#include "core/seams/Profile.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Text.h"

void AutotranslatedText::awake() {
  // An UpdateText that came before awake has already done the work.
  if (marked) return;
  waiting_ = startRoutine(WaitForProfile());
}

eng::Routine AutotranslatedText::WaitForProfile() {
  while (!seams::profile().Ready()) co_await eng::nextFrame();
  // Cleared first, so a later UpdateText does not stop a routine that is already finishing.
  waiting_ = {};
  changeText();
}

void AutotranslatedText::UpdateText() {
  marked = true;
  if (waiting_) stopRoutine(waiting_);
  waiting_ = {};
  changeText();
}

void AutotranslatedText::changeText() {
  eng::Text* label = get<eng::Text>();
  if (!label) {
    eng::log::error("{} on \"{}\" has no text to translate", rich() ? "AutotranslatedRichText" : "AutotranslatedText",
                    object().path());
    return;
  }
  if (const TextTranslation* row = findTranslation(translations, seams::profile().Language())) {
    label->richText = rich();
    label->text = row->Text;
  }
}
