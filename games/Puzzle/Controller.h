#pragma once
// The jigsaw gallery, scene "Puzzle": the pictures the player has opened by winning games, in
// flag order (picture i = gameID x 2 + k), the locked ones shown closed. A tap on an open
// picture offers the difficulties; a difficulty makes a board, and the child drags the pieces
// one by one from the list onto it. A finished picture is cheered and the gallery comes back.
// It is not a mini-game: no score, no end pop-up, nothing written to the profile.
#include <string>
#include <vector>

#include "core/seams/Sound.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "games/Puzzle/Puzzles.h"

namespace eng {
class Image;
class Object;
}  // namespace eng

namespace Puzzle {

class DraggingPiece;
class Puzzle;

class Controller : public eng::Component {
 public:
  eng::Ref<Puzzle> puzzle;                 ///< the board being played; none in the gallery
  eng::Ref<eng::Object> menuObject;        ///< the gallery
  std::vector<Puzzles> items;              ///< every picture, in flag order
  std::string lockedPuzzle;                ///< shown for a picture still locked
  std::string puzzleImage;                 ///< the picture chosen for play
  std::vector<eng::Template> puzzleTemplates;  ///< a board per difficulty
  std::vector<eng::Ref<eng::Image>> imageMenuImages;  ///< the gallery's slots, in flag order
  SoundClip uiSelectionAudio;
  SoundClip crowd;
  eng::Ref<eng::Object> confetis;
  float finishScreenTime = 4;
  std::string instructions;                ///< narration when the scene opens
  std::string noPictures;                  ///< said instead while no picture is open yet
  eng::Ref<eng::Object> difficultyPopUp;
  eng::Ref<eng::Image> popUpPicture;       ///< the chosen picture, shown on the pop-up
  eng::Ref<DraggingPiece> draggingPiece;
  bool isDragging = false;
  int pieceDragging = -1;
  int lastPieceOver = -1;
  eng::Vec3 actualOffset;

  /// A difficulty button of the pop-up: makes the board of that difficulty.
  void Play(int difficulty);
  /// The pop-up's close button.
  void ClosePopUp();
  /// Shows or hides the gallery.
  void MenuActive(bool b);
  /// The slot under the finger while a piece is held (-1: none).
  void MouseOverPlace(int id);
  /// A gallery picture was tapped: an open picture offers the difficulties.
  void SelectPuzzleImage(const eng::Image& image);
  /// A piece is pulled out of the list.
  void StartDraggingPiece(int id);
  /// The finger let go of the piece: in its own slot it stays, anywhere else it goes back.
  void EndDraggingPiece(int id);
  /// Cheers when the last piece is in.
  void CheckEndGame();
  /// The gallery afresh: the scene is loaded again.
  void Exit();
  /// True while the finished picture is cheered.
  bool finishing() const { return finishing_; }

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  eng::Routine End();
  void Drag();
  bool finishing_ = false;
};

}  // namespace Puzzle
