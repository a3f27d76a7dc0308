/*
 * Default handlers that forward ending calls to the object's EndPopUp component; dressing calls
 * log a warning when the component is absent.
 */
#include "core/seams/EndPopUp.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "menus/EndPopUp.h"

namespace seams {
namespace {
::EndPopUp* popUpOf(eng::Object& o) {
  ::EndPopUp* p = o.get<::EndPopUp>();
  if (!p) eng::log::warn("\"{}\" has no EndPopUp component; the ending is not dressed", o.path());
  return p;
}
}  // namespace

EndPopUpSeam::EndPopUpSeam()
    : SetEndColor([](eng::Object& o, Characters c) {
        if (::EndPopUp* p = popUpOf(o)) p->SetEndColor(index(c));
      }),
      PuzzleAnim([](eng::Object& o) {
        if (::EndPopUp* p = popUpOf(o)) p->PuzzleAnim();
      }),
      DeleteCurrentEffect([](eng::Object& o) {
        // Looks the component up directly, so an object without one is skipped silently.
        if (::EndPopUp* p = o.get<::EndPopUp>())
          if (eng::Object* effect = p->currObj.get()) effect->destroy();
      }) {}

// One shared instance, so replacing a handler affects later callers.
EndPopUpSeam& endPopUp() {
  static EndPopUpSeam s;
  return s;
}

}  // namespace seams
