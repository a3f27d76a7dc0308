#include "core/seams/Ui.h"

#include "core/seams/NotWired.h"

namespace seams {

UiSeam::UiSeam()
    : ShowImage([](eng::Object&, const std::string&, eng::Color) { notWired("ui Image (the transition background keeps its picture)"); }),
      PlayState([](eng::Object&, const std::string&) { notWired("anim Animator (the state is not played)"); }),
      BindClick([](eng::Object&, std::function<void()>) { notWired("ui Button (the transition play button takes no presses)"); }) {}

UiSeam& ui() {
  static UiSeam s;
  return s;
}

}  // namespace seams
