/*
 * Runs the gallery from opening a picture to cheering the finished board. SelectPuzzleImage stores
 * the chosen picture, Play makes the board, and update follows the finger while isDragging is set.
 * Slots report through MouseOverPlace, and EndDraggingPiece compares that report with the piece
 * held to decide whether it stays. When no pieces remain, End cheers, removes the board and shows
 * the gallery again. The references `puzzle` and `draggingPiece` are set only while a board
 * exists, and finishing_ blocks new input during the cheering.
 */
#include "games/Puzzle/Controller.h"

#include "core/Level.h"
#include "core/Main.h"
#include "core/seams/SideMenu.h"
#include "core/seams/Sound.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Puzzle/DraggingPiece.h"
#include "games/Puzzle/ImageMenuItem.h"
#include "games/Puzzle/PieceDetection.h"
#include "games/Puzzle/PiecesMenuItem.h"
#include "games/Puzzle/Puzzle.h"
#include "menus/Desplegable.h"
#include "menus/Desplegable2.h"
#include "presentation/GameTransition.h"

namespace Puzzle {

// The links are static, one controller for all items, so they are set here in awake, ahead of this
// component's start and updates.
void Controller::awake() {
  PieceDetection::controller = *this;
  PiecesMenuItem::controller = *this;
  Puzzle::controller = *this;
  ImageMenuItem::controller = *this;
  if (eng::Object* gallery = menuObject.get()) gallery->setActive(true);
  GameTransition::characters = Characters::Extra;
  // The gallery is no game of the story: left set by the game played last, the side menu's back
  // button would take the child to the sub-menu instead of the chapter menu.
  Level::gameMode = false;
}

void Controller::onDestroy() {
  // Only links that still point here are cleared. On a reload the next controller may already have
  // set them, and clearing them blindly would cut it off.
  for (eng::Ref<Controller>* link : {&PieceDetection::controller, &PiecesMenuItem::controller, &Puzzle::controller,
                                     &ImageMenuItem::controller})
    if (link->get() == this) link->reset();
}

void Controller::start() {
  seams::sideMenu().OnStartLevel(nullptr);
  Main* root = Main::Instance();
  const User* profile = root ? root->UserInfo : nullptr;
  if (profile && profile->puzzleLock) {
    const auto& flags = *profile->puzzleLock;
    for (std::size_t i = 0; i < flags.size(); ++i) {
      // Despite the name puzzleLock, a true flag opens the picture.
      if (!flags[i]) continue;
      if (i >= items.size()) {
        eng::log::warn("Puzzle: picture {} is open in the profile but the gallery has only {} pictures; it stays closed", i,
                       items.size());
        continue;
      }
      items[i].unlocked = true;
    }
  }
  if (eng::Object* c = confetis.get()) c->setActive(false);
  bool anyOpen = false;
  for (std::size_t i = 0; i < imageMenuImages.size(); ++i) {
    eng::Image* slot = imageMenuImages[i].get();
    if (!slot) continue;
    // An unlocked item without a picture name also shows as locked, and so does a slot beyond the
    // end of `items`.
    const bool open = i < items.size() && items[i].unlocked && !items[i].puzzleImage.empty();
    slot->sprite = open ? items[i].puzzleImage : lockedPuzzle;
    anyOpen = anyOpen || open;
  }
  // The "no pictures" line is used only when nothing is open and such a line is set; otherwise the
  // instructions play.
  seams::sound().PlayNarration(anyOpen || noPictures.empty() ? instructions : noPictures);
}

void Controller::update() {
  // With the drop-down panel the back key is its return button. With the side menu it does
  // nothing here: the way out is the menu's back button, or the board's own button back to
  // the gallery.
  if (eng::input().keyDown(eng::Key::Escape))
    if (Desplegable* panel = Desplegable::Instance(); panel && panel->object().activeInHierarchy()) panel->CallbackReturn();
  if (isDragging) Drag();
}

void Controller::Drag() {
  const eng::Input& in = eng::input();
  // The piece is moved before the release is tested, so it also follows the finger on its last
  // frame.
  if (DraggingPiece* d = draggingPiece.get()) d->MoveTo(in.pointerPosition(0), actualOffset);
  if (in.pointerUp(0)) EndDraggingPiece(pieceDragging);
}

// The tapped slot is matched to an item by sprite name, not by position. Taps are ignored while a
// board is out or being cheered.
void Controller::SelectPuzzleImage(const eng::Image& image) {
  if (finishing_ || puzzle || image.sprite.empty()) return;
  for (const Puzzles& p : items) {
    if (p.puzzleImage != image.sprite || !p.unlocked) continue;
    puzzleImage = p.puzzleImage;
    seams::sound().PlayEffect(uiSelectionAudio);
    if (eng::Image* preview = popUpPicture.get()) preview->sprite = puzzleImage;
    if (eng::Object* popUp = difficultyPopUp.get()) popUp->setActive(true);
    return;
  }
}

void Controller::ClosePopUp() {
  if (eng::Object* popUp = difficultyPopUp.get()) popUp->setActive(false);
  seams::sound().PlayEffect(uiSelectionAudio);
}

void Controller::MenuActive(bool b) {
  if (eng::Object* gallery = menuObject.get()) gallery->setActive(b);
}

void Controller::MouseOverPlace(int id) { lastPieceOver = id; }

// The checks come before anything is hidden, so a refused request leaves the pop-up and the
// gallery as they were.
void Controller::Play(int difficulty) {
  if (puzzle) return;  // one board at a time
  if (difficulty < 0 || difficulty >= static_cast<int>(puzzleTemplates.size()) || !puzzleTemplates[static_cast<std::size_t>(difficulty)]) {
    eng::log::error("Puzzle: there is no board for difficulty {} (0 to {})", difficulty, static_cast<int>(puzzleTemplates.size()) - 1);
    return;
  }
  if (puzzleImage.empty()) {
    eng::log::error("Puzzle: a board was asked for before a picture was chosen");
    return;
  }
  if (eng::Object* popUp = difficultyPopUp.get()) popUp->setActive(false);
  MenuActive(false);
  seams::sound().StopType(SoundNarration);
  if (Desplegable2* side = Desplegable2::Instance()) side->OnTransitionLevel(nullptr);
  eng::Object& board = eng::instantiate(puzzleTemplates[static_cast<std::size_t>(difficulty)], nullptr);
  puzzle = board.get<Puzzle>();
  seams::sound().PlayEffect(uiSelectionAudio);
  draggingPiece = puzzle ? puzzle->draggingPiece : eng::Ref<DraggingPiece>{};
  isDragging = false;
  // A slot remembered from an earlier board must not match a piece of this one.
  pieceDragging = lastPieceOver = -1;
}

void Controller::StartDraggingPiece(int id) {
  Puzzle* board = puzzle.get();
  DraggingPiece* d = draggingPiece.get();
  // One piece at a time: a second pull is ignored until the first piece is let go.
  if (!board || !d || isDragging || finishing_) return;
  seams::sound().PlayEffect(uiSelectionAudio);
  d->ActivatePiece(id);
  pieceDragging = id;
  actualOffset = d->GetOffset(id);
  isDragging = true;
  // Otherwise the list would scroll along with the finger that carries the piece.
  board->ScrollEnabled(false);
  board->MenuItemActive(id, false);
  // The drag state must be set before this call, because Drag can end the drag at once if the
  // pointer is released in this same frame.
  Drag();  // the piece jumps under the finger at once
}

void Controller::EndDraggingPiece(int id) {
  isDragging = false;
  if (DraggingPiece* d = draggingPiece.get()) d->HidePieces();
  Puzzle* board = puzzle.get();
  if (board) board->ScrollEnabled(true);
  Main* root = Main::Instance();
  // Slots and pieces share ids: piece 2 stays only if slot 2 was the last one reported. Over slot
  // 3, or over none (-1), its list entry comes back.
  if (lastPieceOver == id) {
    if (root) root->OnAnswerGoodCoinLevel(nullptr);
    if (board) board->ShowPiece(id);
    // Comes after ShowPiece, so the check sees the board with this piece in place.
    CheckEndGame();
  } else {
    if (root) root->OnAnswerWrongDuckLevel(nullptr);
    if (board) board->MenuItemActive(id, true);
  }
  // A slot is known only from the finger entering it: the one this drop ended over must not
  // count for the next piece, which may be let go without ever crossing a slot.
  lastPieceOver = -1;
  pieceDragging = -1;
}

void Controller::CheckEndGame() {
  const Puzzle* board = puzzle.get();
  if (!board || board->remainingPieces > 0 || finishing_) return;
  startRoutine(End());
}

eng::Routine Controller::End() {
  // Set before the first wait, so CheckEndGame cannot start a second ending and no piece or
  // picture can be picked meanwhile.
  finishing_ = true;
  seams::sound().PlayEffect(crowd);
  if (Puzzle* board = puzzle.get()) board->ShowWhole();
  if (eng::Object* c = confetis.get()) c->setActive(true);
  co_await eng::waitSeconds(finishScreenTime);
  // Looked up again, as the board may have gone during the wait.
  if (Puzzle* board = puzzle.get()) board->object().destroy();
  // Cleared by hand instead of waiting for the object to go: Play refuses a new board while this
  // is set.
  puzzle.reset();
  draggingPiece.reset();
  if (eng::Object* c = confetis.get()) c->setActive(false);
  MenuActive(true);
  seams::sideMenu().OnStartLevel(nullptr);
  finishing_ = false;
}

void Controller::Exit() {
  eng::Scene* scene = object().scene();
  if (!scene) return;
  // A scene outside the build list has a negative index and can only be loaded by name.
  if (scene->buildIndex() >= 0) eng::scenes().load(scene->buildIndex());
  else eng::scenes().load(scene->name());
}

}  // namespace Puzzle
