#pragma once
// One cell of the picture grid: the symbol it shows, its place, and the highlight that marks it
// while a trace goes through it. Its pointer events start, extend and end a trace on the
// controller; while its symbol is being changed it is disabled and ignores the pointer.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "games/Crossword/Line.h"

namespace eng {
class Object;
class SpriteRenderer;
}  // namespace eng

namespace Crossword {

class Controller;

class Grid : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;
  /// The colour a fade starts from; with TransparentWhite at the other end a symbol is hidden
  /// all through both fades and shows when the second one ends.
  static constexpr eng::Color GridColor{0, 0, 0, 0};

  int id = -1;
  int i = 0, j = 0;
  eng::Ref<eng::SpriteRenderer> simbol;  ///< the symbol (the cell's second child)
  eng::Ref<eng::SpriteRenderer> highlight;  ///< its object shows while the cell is traced
  bool first = true;
  bool disabled = false;
  bool marked = false;

  /// Finds the symbol when unset, stores the place, and waits for the first deal.
  void init(int row, int column);
  /// Deals a symbol: the first deal shows it at once, a later one swaps it behind two fades.
  void setImage(int symbolId, const std::string& image);
  void Mark();
  void Clear();

  Cell cell() const { return {i, j}; }

  void onPointerDown(const eng::PointerEventData& e) override;
  void onPointerEnter(const eng::PointerEventData& e) override;
  void onPointerUp(const eng::PointerEventData& e) override;

 private:
  eng::Routine FadeOut(std::string image);
  eng::Routine FadeIn(bool wait, float time);
  /// A fade's length: half the shared duration, a little shorter at random so cells twinkle.
  static float FadeTime();
  void Tint(eng::Color c);
  eng::RoutineHandle fade_;
};

}  // namespace Crossword
