/*
 * Builds a row of hidden dot pictures once, then shows a number by switching dots on and placing
 * them. buildDotRow makes every dot up front, so Show only toggles and moves them and can be
 * called again for each new number.
 */
#include "games/Racing/DotRow.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Racing {

void DotRow::Show(int count) {
  shown_ = std::clamp(count, 0, static_cast<int>(dots.size()));
  // Rounds up: 5 dots give one row, 6 give two, 0 give none.
  const int rows = (shown_ + kPerRow - 1) / kPerRow;
  for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
    eng::Object* dot = dots[static_cast<std::size_t>(i)].get();
    if (!dot) continue;
    const bool on = i < shown_;
    dot->setActive(on);
    if (!on) continue;
    const int row = i / kPerRow, col = i % kPerRow;
    const int inRow = std::min(kPerRow, shown_ - row * kPerRow);
    const float spare = static_cast<float>(kPerRow - inRow) / 2;  // empty places either side of a short row
    // With 7 dots the second row has inRow 2 and spare 1.5; align 1 puts its first dot at -2
    // steps, right under the first of the full row, and align -1 puts its last at +2.
    const float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) / 2 + spare * static_cast<float>(-align)) * step;
    const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * step;
    eng::RectTransform::of(*dot).setAnchoredPosition({x, y});
  }
}

DotRow& buildDotRow(eng::Object& parent, const char* name, const char* sprite, eng::Vec2 at, float dotSize, float step, int align) {
  eng::Object& row = eng::Object::create(name, &parent);
  eng::RectTransform::of(row).place({0.5f, 0.5f}, {step * DotRow::kPerRow, step * 2}, at);
  DotRow& dots = row.add<DotRow>();
  dots.dotSize = dotSize;
  dots.step = step;
  dots.align = align;
  for (int i = 0; i < DotRow::kMostDots; ++i) {
    eng::Object& dot = eng::Object::create("Dot " + std::to_string(i + 1), &row);
    eng::RectTransform::of(dot).place({0.5f, 0.5f}, {dotSize, dotSize});
    dot.add<eng::Image>(sprite).raycastTarget = false;
    dot.setActive(false);
    dots.dots.push_back(dot);
  }
  return dots;
}

}  // namespace Racing
