#include "games/Puzzle/PiecesMenuItem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "games/Puzzle/Controller.h"
#include "games/Puzzle/Puzzle.h"

namespace Puzzle {

eng::Image* PiecesMenuItem::pieceImage() const {
  eng::Object* first = object().child(0);
  return first ? first->get<eng::Image>() : nullptr;
}

void PiecesMenuItem::start() {
  img = get<eng::Image>();
  if (Puzzle* board = getInParent<Puzzle>()) {
    const CutOut& cut = board->CutOutOf(id);
    tex = cut.texture;
    left = cut.block.left;
    bottom = cut.block.bottom;
    width = cut.block.width;
    height = cut.block.height;
  }
  if (eng::Image* piece = pieceImage()) {
    piece->texture = tex;
    piece->preserveAspect = true;
  }
  // Each entry takes a random place in the list, so the pieces come in no order.
  if (eng::Object* list = object().parent())
    object().setSiblingIndex(eng::random().range(0, static_cast<int>(list->childCount())));
}

void PiecesMenuItem::onPointerDown(const eng::PointerEventData& e) {
  dragStep = 0;
  pointerDownPos = eng::Vec3{e.screenPosition, 0};
  draging = true;
}

void PiecesMenuItem::update() {
  if (!draging) return;
  if (++dragStep < kJudgeStep) return;
  draging = false;
  dragStep = -1;
  const eng::Input& in = eng::input();
  // A finger lifted before the gesture is judged was a tap: nothing to pull out, or the piece
  // would hang under a finger that is gone until the next release.
  if (!in.pointerHeld(0)) return;
  const eng::Vec2 moved = in.pointerPosition(0) - pointerDownPos.xy();
  if (std::abs(moved.x) < std::abs(moved.y)) return;  // mostly up or down: the list scrolls
  if (Controller* c = controller.get()) c->StartDraggingPiece(id);
}

}  // namespace Puzzle
