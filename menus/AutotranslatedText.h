#pragma once
// Localised labels: a plain text (AutotranslatedText) or a rich-text label
// (AutotranslatedRichText) takes its string for the profile's language once the profile is
// loaded. They do their work once; a scene started after a language change starts in it.
#include <vector>

#include "engine/core/Component.h"
#include "menus/Translation.h"

class AutotranslatedText : public eng::Component {
 public:
  std::vector<TextTranslation> translations;
  bool marked = false;  ///< applied on request; the waiting routine is no longer needed

  /// Sets the text for the current language now, if the table has it.
  void changeText();
  /// Applies at once on request and stops waiting for the profile.
  void UpdateText();

 protected:
  void awake() override;
  /// Rich labels turn tags on; plain ones show them as written.
  virtual bool rich() const { return false; }

 private:
  eng::Routine WaitForProfile();
  eng::RoutineHandle waiting_;
};

class AutotranslatedRichText : public AutotranslatedText {
 protected:
  bool rich() const override { return true; }
};
