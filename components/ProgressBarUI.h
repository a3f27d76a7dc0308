#pragma once
// A progress bar on the user-interface overlay: the fill is the fill amount of an image.
// Its object's children carry images: 0 the border, 1 the background, 3 the filling (the
// third child is free for the scene, so the filling stays the fourth, as scenes expect).
// Add the component after the pieces: on waking it takes the filling as its mask when none is
// given, and shows the neutral Extra colours until SetCharacter.
#include "components/FillBar.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

class ProgressBarUI : public FillBar {
 public:
  /// The image whose fill amount (0 to 1) is the fill; the filling's image when unset.
  eng::Ref<eng::Image> contentMask;

  /// The fill amount of the content mask, 0 when there is none.
  float Fill() const override;

 protected:
  void awake() override;
  /// The first frame animates to empty, unless a game already asked for an amount: the bar
  /// does not wipe progress set before it ran.
  void start() override {
    if (!amountAsked_) SetAmount(0);
  }
  void OnSetAmount(float /*requested*/) override { amountAsked_ = true; }
  void ShowFill(float f) override;
  void ShowColours(const CharacterBar& colours) override;

 private:
  eng::Image* piece(std::size_t child, const char* what) const;
  bool amountAsked_ = false;
};
