#pragma once
// Seam to the end-of-game pop-up (EndPopUp) that a level's endPopUp object carries.
#include <functional>

#include "core/Characters.h"

namespace eng {
class Object;
}

namespace seams {

struct EndPopUpSeam {
  std::function<void(eng::Object& popUp, Characters)> SetEndColor;
  /// Announces a newly opened jigsaw picture.
  std::function<void(eng::Object& popUp)> PuzzleAnim;
  /// Deletes the pop-up's current particle effect (currObj).
  std::function<void(eng::Object& popUp)> DeleteCurrentEffect;
  EndPopUpSeam();
};

EndPopUpSeam& endPopUp();

}  // namespace seams
