/*
 * Swaps the sprite of the image on the same object for the one listed for the profile's language,
 * at start or a frame later.
 */
#include "menus/AutotranslatedImage.h"

#include "core/seams/Profile.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"

void AutotranslatedImage::start() {
  if (seams::profile().Ready())
    changeImage();
  else
    startRoutine(Later());
}

eng::Routine AutotranslatedImage::Later() {
  co_await eng::nextFrame();
  changeImage();
}

void AutotranslatedImage::changeImage() {
  eng::Image* image = get<eng::Image>();
  if (!image) {
    eng::log::error("AutotranslatedImage on \"{}\" has no image to translate", object().path());
    return;
  }
  // A language without a row leaves the image with the sprite it had.
  if (const SpriteTranslation* row = findTranslation(translations, seams::profile().Language())) image->sprite = row->sprite;
}
