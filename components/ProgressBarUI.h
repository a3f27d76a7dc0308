#pragma once
// A progress bar on the user-interface overlay: the fill is the fill amount of an image.
// Its object's children carry images: 0 the border, 1 the background, 3 the filling.
#include "components/FillBar.h"

class ProgressBarUI : public FillBar {
 public:
  /// The fill amount the filling image shows, 0 to 1.
  float Fill() const override { return fillAmount_; }

 protected:
  void start() override { SetAmount(0); }
  void ShowFill(float f) override { fillAmount_ = f; }

 private:
  float fillAmount_ = 0;
};
