#pragma once
// A progress bar in the game world: the fill is the horizontal scale of a mask (1 = full).
// Its object has three children with sprite renderers: 0 the border, 1 the background,
// 2 the filling.
#include "components/FillBar.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class ProgressBar : public FillBar {
 public:
  /// The mask whose horizontal scale is the fill.
  eng::Ref<eng::Object> contentMask;

  float Fill() const override;

 protected:
  void start() override { SetAmountInstant(0); }
  void ShowFill(float f) override;
  /// Tints the sprite renderers of children 0, 1 and 2.
  void ShowColours(const CharacterBar& colours) override;
  void OnSetAmount(float requested) override;
};
