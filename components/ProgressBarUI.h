#pragma once
// A progress bar on the user-interface overlay: the fill is the fill amount of an image.
// Its object's children carry images: 0 the border, 1 the background, 3 the filling.
#include "components/FillBar.h"

namespace eng {
class Image;
}

class ProgressBarUI : public FillBar {
 public:
  /// The fill amount the filling image shows, 0 to 1.
  float Fill() const override;

 protected:
  void start() override { SetAmount(0); }
  void ShowFill(float f) override;
  /// Tints the images of children 0, 1 and 3.
  void ShowColours(const CharacterBar& colours) override;

 private:
  eng::Image* filling() const;
  float fillAmount_ = 0;
  bool warned_ = false;  // the missing filling is said once
};
