#pragma once
// An entry of the board's piece list: a user-interface rectangle whose first child shows the
// piece. A press is followed for four frames; then a gesture that went more sideways than up
// or down pulls the piece out (a finger still down and not moved pulls it out too), and a
// mostly vertical one is left to the list's scrolling.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace eng {
class Image;
class Texture;
}  // namespace eng

namespace Puzzle {

class Controller;

class PiecesMenuItem : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;
  /// Frames after the press at which the gesture is judged.
  static constexpr int kJudgeStep = 4;

  /// Where the piece was cut from the picture, in pixels from its lower left corner.
  int left = 0, bottom = 0, width = 0, height = 0;
  int id = 0;
  std::shared_ptr<eng::Texture> tex;  ///< the cut-out
  eng::Ref<eng::Image> img;           ///< the entry's own image
  eng::Vec3 pointerDownPos;
  bool draging = false;
  int dragStep = -1;

  void onPointerDown(const eng::PointerEventData& e) override;
  /// Drags go to the list's scroll view.
  bool handlesDrag() const override { return false; }
  /// The image of the first child, which shows the piece.
  eng::Image* pieceImage() const;

 protected:
  void start() override;
  void update() override;
};

}  // namespace Puzzle
