#pragma once
// A localised picture: the user-interface image on the same object takes the sprite for the
// profile's language when it starts (one frame later if the profile is still loading).
#include <vector>

#include "engine/core/Component.h"
#include "menus/Translation.h"

class AutotranslatedImage : public eng::Component {
 public:
  std::vector<SpriteTranslation> translations;

  /// Sets the picture for the current language now, if the table has it.
  void changeImage();

 protected:
  void start() override;

 private:
  eng::Routine Later();
};
