/*
 * Carries out simple interface requests by finding the needed component on the given object at
 * call time. An object without that component gets a warning with its path and is left unchanged,
 * so a wrongly built scene shows up in the log instead of stopping the game.
 */
#include "core/seams/Ui.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace seams {

UiSeam::UiSeam()
    : ShowImage([](eng::Object& o, const std::string& sprite, eng::Color tint) {
        if (eng::Image* i = o.get<eng::Image>()) {
          i->sprite = sprite;
          i->color = tint;
        } else {
          eng::log::warn("\"{}\" has no image to show \"{}\"", o.path(), sprite);
        }
      }),
      PlayState([](eng::Object& o, const std::string& state) {
        if (eng::Animator* a = o.get<eng::Animator>())
          a->play(state);
        else
          eng::log::warn("\"{}\" has no animator to play \"{}\"", o.path(), state);
      }),
      BindClick([](eng::Object& o, std::function<void()> onClick) {
        // No owner key is passed, so a handler bound here cannot be withdrawn through the seam.
        if (eng::Button* b = o.get<eng::Button>())
          b->onClick.subscribe(std::move(onClick));
        else
          eng::log::warn("\"{}\" has no button to bind", o.path());
      }) {}

UiSeam& ui() {
  static UiSeam s;
  return s;
}

}  // namespace seams
