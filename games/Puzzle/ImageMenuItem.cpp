/*
 * Passes a tap on a gallery slot to the shared controller, together with the image that the slot
 * shows at that moment.
 */
#include "games/Puzzle/ImageMenuItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "games/Puzzle/Controller.h"

namespace Puzzle {

void ImageMenuItem::awake() {
  if (!myImage) myImage = getInChildren<eng::Image>(true);
}

void ImageMenuItem::onPointerClick(const eng::PointerEventData&) {
  Controller* c = controller.get();
  eng::Image* img = myImage.get();
  if (c && img) c->SelectPuzzleImage(*img);
}

}  // namespace Puzzle
