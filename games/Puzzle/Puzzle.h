#pragma once
// A board: the chosen picture cut into jigsaw pieces at run time, the tray that shows where
// they go, the faint hint, the scrolling list the pieces are pulled from and the sparkles of a
// piece put in its place. One board template per difficulty; the controller makes a copy of it.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "games/Puzzle/JigsawCut.h"
#include "games/Puzzle/PieceCutter.h"

namespace eng {
class Object;
class ParticleEmitter;
class RectTransform;
class ScrollView;
class SpriteRenderer;
class Texture;
}  // namespace eng

namespace Puzzle {

class Controller;
class DraggingPiece;

class Puzzle : public eng::Component {
 public:
  static inline eng::Ref<Controller> controller;
  /// Pixels of the board's picture: the pieces are cut from the picture drawn at this size,
  /// which is also its size on the board (100 pixels a world unit).
  static constexpr int kPictureWidth = 720, kPictureHeight = 540;

  int columns = 2, rows = 2;
  eng::Ref<eng::SpriteRenderer> imageHolder;  ///< the whole picture, shown once it is complete
  eng::Ref<eng::SpriteRenderer> hintImage;    ///< a faint copy of the whole picture
  eng::Ref<eng::SpriteRenderer> tray;         ///< the outlines of the pieces, where they go
  eng::Ref<DraggingPiece> draggingPiece;
  std::vector<eng::Ref<eng::SpriteRenderer>> pieces;  ///< the board's pieces by id, shown once placed
  std::vector<eng::Ref<eng::Object>> slots;           ///< the drop slots by id
  std::vector<eng::Ref<eng::Object>> menuItems;       ///< the list entries by id
  eng::Ref<eng::RectTransform> content;
  int contentHeight = 150;
  eng::Ref<eng::ScrollView> scroll;
  eng::Ref<eng::ParticleEmitter> ps;
  eng::Ref<eng::Object> listCanvas;  ///< the list and its buttons, put away once the picture is whole
  int remainingPieces = 0;
  bool hintEnabled = false;

  /// The hint button: shows or hides the faint picture.
  void ToggleHint();
  /// The button back to the gallery.
  void Exit();
  /// Lets the list scroll up and down, or holds it still while a piece is dragged.
  void ScrollEnabled(bool b);
  /// Piece `id` is in its place: it shows on the board, leaves the list, sparkles.
  void ShowPiece(int id);
  /// Hides every piece of the board.
  void HidePieces();
  /// Hides an entry's piece while it is dragged, or shows it again.
  void MenuItemActive(int id, bool b);
  /// The finished picture, whole, without the seams of its pieces; the list is put away.
  void ShowWhole();
  /// The cut-out of piece `id` (the board is cut on first use).
  const CutOut& CutOutOf(int id);
  /// The cut, once the board is cut.
  const std::optional<JigsawCut>& cut() const { return cut_; }

 protected:
  void start() override;

 private:
  /// Draws the chosen picture and cuts it into pieces, once.
  void Prepare();
  void UpdateContentSize();

  std::optional<JigsawCut> cut_;
  std::vector<CutOut> cutOuts_;
  bool prepared_ = false;
};

}  // namespace Puzzle
