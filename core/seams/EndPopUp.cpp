#include "core/seams/EndPopUp.h"

#include "core/seams/NotWired.h"

namespace seams {

EndPopUpSeam::EndPopUpSeam()
    : SetEndColor([](eng::Object&, Characters) { notWired("EndPopUp.SetEndColor (the pop-up keeps its colours)"); }),
      PuzzleAnim([](eng::Object&) { notWired("EndPopUp.PuzzleAnim (the new picture is not shown)"); }),
      DeleteCurrentEffect([](eng::Object&) { notWired("EndPopUp.currObj (no effect to delete)"); }) {}

EndPopUpSeam& endPopUp() {
  static EndPopUpSeam s;
  return s;
}

}  // namespace seams
