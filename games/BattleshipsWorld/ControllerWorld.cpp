/*
 * Runs a find-the-building round on a lettered and numbered grid: buildings are placed at random,
 * the pad names one occupied cell, and each tap is judged against it. Start2 leads through
 * SelectMode to StartAdventure, which fills the id grid and the placements, then the list of cells
 * still to find. From there BoardUp drives the round, taking found cells off the list and
 * refilling the pad until AllFound lets Fire start the ending. An id is a placement's index plus
 * one, with 0 for an empty cell, and the pad's own text is read back to learn which cell is asked
 * for.
 */
#include "games/BattleshipsWorld/ControllerWorld.h"

#include <algorithm>
#include <charconv>

#include "components/ActionOnMouse.h"
#include "components/Hand.h"
#include "components/Utils.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/ManagerUser.h"
#include "core/seams/Rewards.h"
#include "core/seams/Sound.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Text.h"
#include "games/BattleshipsWorld/Board.h"
#include "games/BattleshipsWorld/Layout.h"
#include "games/BattleshipsWorld/Panel.h"
#include "games/BattleshipsWorld/Placed.h"
#include "games/BattleshipsWorld/TransitionRain.h"

namespace BattleshipsWorld {

// The letter "C" gives "Letter_C" for "en" and "LetterLatin_C" for "ko".
std::string LetterClip(const std::string& letter, const std::string& language) {
  // Russian and Korean speak their own alphabets as Letter…; the grid's Latin letters have
  // clips of their own there (assets/narration/scopes.txt).
  const bool ownAlphabet = language == "ru" || language == "ko";
  return (ownAlphabet ? "LetterLatin_" : "Letter_") + letter;
}

void ControllerWorld::TransitionStart(eng::Object* transitionObj) {
  if (transitionObj) {
    if (transitionPref) eng::instantiate(transitionPref, transitionObj);
    if (transitionHeli) eng::instantiate(transitionHeli, transitionObj);
  }
  eng::Object* rain = transitionRain.get();
  if (!rain) return;
  rain->setActive(true);
  const eng::ScreenSize screen = eng::Engine::current().platform().screenSize();
  // A height of 0 gives an aspect of 0 instead of a division by zero.
  const float aspect = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 0.f;
  eng::Vec2 scale;
  if (eng::Object* drops = rain->child(0); drops && RainScale(aspect, aspectRatioRange, rainScaleRangeX, rainScaleRangeY, scale))
    drops->transform().setLocalScale(eng::Vec3{scale.x, scale.y, 1});
}

void ControllerWorld::Start2() {
  if (eng::Object* rain = transitionRain.get()) rain->destroy();
  transitionRain = {};
  buildCount = 0;
  // With no placements AllFound is false, so nothing counts as won before the new buildings are
  // hidden.
  firstPlacements.clear();
  SelectMode(0);
}

// playerBlocked also guards against a second start: another call during the pause or the placing
// returns at once, because StartAdventure clears the flag only after buildings have been hidden.
void ControllerWorld::SelectMode(int) {
  if (playerBlocked) return;
  playerBlocked = true;
  startRoutine(Mossbright::Utils::ActionRoutine(kSelectWait, [this] { startRoutine(StartAdventure()); }));
}

eng::Routine ControllerWorld::StartAdventure() {
  // The length of the instruction is kept so that SayCoordinate can add its own clips to it, and
  // Heli's talking lasts for the whole queue.
  talked_ = seams::sound().PlayNarration(instructionSound.name).value_or(0.f);
  if (Panel* panel = piecesPanel.get()) {
    panel->object().setActive(true);
    panel->Fill(availableObstacle, false, false);
    panel->In();
  }
  settedPossitions.clear();
  Board* board = firstBoard.get();
  if (board) board->object().setActive(true);
  playerBlocked = true;
  co_await eng::waitSeconds(kBoardWait);

  // Looked up again because the board may have gone during the wait.
  board = firstBoard.get();
  if (!board) co_return;
  board->Init(*this, boardSize);
  // SetBoardPlacements empties the placements but does not itself clear the ids, so each try is
  // given a fresh grid; ids start from 1 again and must match the new list.
  firstIds = IdGrid(boardSize.y, boardSize.x);
  SetBoardPlacements(*board, availableObstacle, firstPlacements, firstIds, true);
  // A placement that hid nothing would leave nothing to find and no way to win: try again.
  for (int again = 0; firstPlacements.empty() && again < kPlaceAgain; ++again) {
    eng::log::warn("BattleshipsWorld: no building could be hidden on the {} x {} grid; placing again", boardSize.x, boardSize.y);
    firstIds = IdGrid(boardSize.y, boardSize.x);
    SetBoardPlacements(*board, availableObstacle, firstPlacements, firstIds, true);
  }
  // hasEnded is set before End so that BoardUp judges no more taps. Returning here also keeps
  // front() below from being called on an empty list.
  if (firstPlacements.empty()) {
    eng::log::error("BattleshipsWorld: no building fits the {} x {} grid; the game ends with nothing to find", boardSize.x, boardSize.y);
    hasEnded = true;
    End(false);
    co_return;
  }

  handDeactive = true;
  playerBlocked = false;
  // Each occupied cell gets its own entry, so a building of 2 x 1 cells is asked for twice. The
  // scan makes the pad ask from the top row down, left to right.
  for (int y = 0; y < firstIds.rows; ++y)
    for (int x = 0; x < firstIds.columns; ++x)
      if (firstIds.at(y, x) != 0) settedPossitions.push_back({y, x});
  // The pad is filled before the coordinate is said, because SayCoordinate reads the pad's text.
  UpdateAdventurePanelText();
  SayCoordinate(false);  // after the instruction
  const SettedPos first = settedPossitions.front();
  // The hand shows the first building only if the first listed cell is the one its placement is
  // recorded at.
  const auto target = std::find_if(firstPlacements.begin(), firstPlacements.end(),
                                   [&](const Placement& p) { return p.x == first.x && p.y == first.y; });
  Hand* h = hand.get();
  if (h && target != firstPlacements.end())
    if (eng::Object* building = target->buildingObject.get()) {
      h->object().setActive(true);
      h->Click(building->transform().position());
    }
}

void ControllerWorld::SetBoardPlacements(Board& board, const std::vector<Piece>& pieces, std::vector<Placement>& placements,
                                         IdGrid& ids, bool checkPath) {
  // The old objects are destroyed before the list is emptied, since the list holds the references
  // that lead to them.
  for (Placement& p : placements)
    if (eng::Object* o = p.buildingObject.get()) o->destroy();
  placements.clear();
  // Ids follow the order of the list: id 3 is placements[2]. The id grows only after a building
  // has been added, so there are no gaps, and BoardUp relies on this to get from a cell to its
  // building.
  int id = 1;
  for (const Piece& piece : pieces)
    for (int n = 0; n < piece.amount; ++n) {
      int y = 0, x = 0;
      if (!DrawPlacement(piece.size, ids, id, checkPath, eng::random(), y, x)) {
        eng::log::warn("Set Board Placements broke");
        return;  // what was placed stays
      }
      SetPlacement(board, piece, placements, y, x, ids, id);
      ++id;
    }
}

ControllerWorld::Placement ControllerWorld::SetPlacement(Board& board, const Piece& p, std::vector<Placement>& placements, int y,
                                                         int x, IdGrid& ids, int id) {
  eng::Object& o = eng::instantiate(placedObjectTemplate, board.placementTransform.get());
  o.setName("Placement " + std::to_string(y) + ", " + std::to_string(x) + ", id: " + std::to_string(id));
  Placement placement;
  placement.buildingObject = o;
  placement.script = o.get<Placed>();
  placement.piece = p;
  placement.id = id;
  placement.x = x;
  placement.y = y;
  // Counts the cells still to be tapped: a 2 x 3 building starts at 6 and BoardUp takes off one at
  // a time.
  placement.hits = p.size.x * p.size.y;
  Place(y, x, p.size, ids, id);
  if (Placed* placed = placement.script.get()) {
    placed->cellSize = {board.GetCellSize().x, board.GetCellSize().y};
    placed->SetPiece(p);
    placed->SetPos(board.GetCellPosition(x, y));
    placed->Hide();
  }
  // The list keeps its own copy, so changing the returned value does not change the game.
  placements.push_back(placement);
  return placement;
}

void ControllerWorld::PointAt(int x, int y) {
  Hand* h = hand.get();
  Board* board = firstBoard.get();
  // A hand already showing is left alone, so further wrong taps do not restart its movement.
  if (!h || !board || h->object().activeSelf()) return;
  h->object().setActive(true);
  h->Click(board->GetCellPosition(x, y));
}

void ControllerWorld::UpdateAdventurePanelText() {
  const std::size_t n = settedPossitions.size();
  if (n == 0) return;  // the lines keep their last texts
  // The count starts again with each refill, so the hint depends on wrong taps at the current
  // coordinate only.
  wrongTaps_ = 0;
  auto text = [this, n](std::size_t k) { return k < n ? CoordinateText(settedPossitions[k].x, settedPossitions[k].y) : std::string(" "); };
  // A slot past the end of the list keeps its old numbers; only its text goes blank. With two
  // cells left, the third line is a single space.
  auto at = [this, n](std::size_t k, int& px, int& py) {
    if (k < n) {
      px = settedPossitions[k].x;
      py = settedPossitions[k].y;
    }
  };
  at(0, p_x_0, p_y_0);
  at(1, p_x_1, p_y_1);
  at(2, p_x_2, p_y_2);
  if (Panel* panel = piecesPanel.get()) panel->Fill(text(0), text(1), text(2));
  if (Board* board = firstBoard.get()) board->Light(p_x_0, p_y_0);
}

// Column 2 and row 3 give "C 4". A position outside the names gives a single space, which
// ParseCoordinate refuses.
std::string ControllerWorld::CoordinateText(int x, int y) const {
  if (x < 0 || y < 0 || x >= static_cast<int>(chainHorizontal.size()) || y >= static_cast<int>(chainVertical.size())) return " ";
  return chainHorizontal[static_cast<std::size_t>(x)] + " " + chainVertical[static_cast<std::size_t>(y)];
}

// The reverse of CoordinateText: in "C 4" the space is at 1, "C" is at index 2 and 4 - 1 gives y =
// 3. x and y are written only on success.
bool ControllerWorld::ParseCoordinate(const std::string& text, int& x, int& y) const {
  const std::size_t space = text.find(' ');
  if (space == std::string::npos || space == 0) return false;  // empty, blank or no row
  const auto column = std::find(chainHorizontal.begin(), chainHorizontal.end(), text.substr(0, space));
  if (column == chainHorizontal.end()) return false;
  const char* first = text.data() + space + 1;
  const char* last = text.data() + text.size();
  int row = 0;
  const auto [end, ec] = std::from_chars(first, last, row);
  // The number must reach the end of the text and be at least 1, so "C 4b" and "C 0" are refused.
  if (ec != std::errc{} || end != last || row < 1) return false;
  x = static_cast<int>(column - chainHorizontal.begin());
  y = row - 1;
  return true;
}

bool ControllerWorld::isBocataCoordinate(int x, int y) const {
  const eng::Text* t = panelCoord.get();
  int tx = 0, ty = 0;
  return t && ParseCoordinate(t->text, tx, ty) && tx == x && ty == y;
}

void ControllerWorld::SayCoordinate(bool interrupt) {
  const eng::Text* t = panelCoord.get();
  int x = 0, y = 0;
  if (!t || !ParseCoordinate(t->text, x, y)) return;
  // Interrupting cuts the narration off, so the seconds counted for it are dropped too. Otherwise
  // the new clips are added to the time already counted.
  if (interrupt) {
    seams::sound().StopType(SoundNarration);
    talked_ = 0;
  }
  talked_ += seams::sound().PlayNarration(LetterClip(chainHorizontal[static_cast<std::size_t>(x)], ManagerUser::GetUserLanguage())).value_or(0.f);
  talked_ += seams::sound().PlayNarration("Number" + chainVertical[static_cast<std::size_t>(y)]).value_or(0.f);
  // Heli says it, unless he is cheering or shaking his head just now.
  stopRoutine(talk_);
  // The earlier Talk is stopped first, or the end of its wait would put Heli back to idle in the
  // middle of the new line.
  talk_ = startRoutine(Talk(talked_));
  talked_ = 0;
}

eng::Routine ControllerWorld::Talk(float seconds) {
  eng::SkeletonAnimation* heli = heliAnim.get();
  if (!heli || seconds <= 0) co_return;
  const std::string now = heli->state().current(0);
  // Only idle or talk is replaced, so an "ok" or "wrong" reaction plays to its end.
  if (now == "idle" || now == "talk") heli->setAnimation(0, "talk", true);
  co_await eng::waitSeconds(seconds);
  heli = heliAnim.get();
  // Checked again after the wait, since a reaction may have taken over the track and must not be
  // cut short.
  if (heli && heli->state().current(0) == "talk") heli->setAnimation(0, "idle", true);
}

// The test for an empty list is needed because all_of is true on one, which would win a round
// before it began.
bool ControllerWorld::AllFound() const {
  return !firstPlacements.empty() &&
         std::all_of(firstPlacements.begin(), firstPlacements.end(), [](const Placement& p) { return p.hits <= 0; });
}

// False with no camera, with nothing under the finger, or with a collider that has no
// ActionOnMouse; x and y are then left as they were.
bool ControllerWorld::CellUnderFinger(int& x, int& y) const {
  const eng::Camera* camera = cam.get();
  if (!camera) return false;
  const eng::Vec2 world = camera->screenToWorld(eng::input().pointerPosition());
  eng::Collider2D* hit = eng::Engine::current().service<eng::PhysicsWorld>().overlapPoint(world);
  const ActionOnMouse* cell = hit ? hit->object().get<ActionOnMouse>() : nullptr;
  if (!cell) return false;
  x = cell->x;
  y = cell->y;
  return true;
}

void ControllerWorld::BoardDown(Board& board, int y, int x) { board.CellDown(y, x); }

// Judges the tap first against the pad's coordinate, then against the id grid. A tap on the wrong
// cell leaves the placements and the list alone, so the same coordinate stays asked for.
void ControllerWorld::BoardUp(Board&, int y, int x) {
  // Once everything is found the pad still shows the last coordinate until the end: a tap on
  // it then must not count again.
  if (hasEnded || gameFinished || AllFound()) return;
  // A finger lifted over another cell than the one it pressed taps nothing.
  int ux = 0, uy = 0;
  if (CellUnderFinger(ux, uy) && (ux != lastX || uy != lastY)) return;
  // Before the pad shows a coordinate there is nothing to judge.
  int tx = 0, ty = 0;
  const eng::Text* coord = panelCoord.get();
  if (!coord || !ParseCoordinate(coord->text, tx, ty)) return;
  if (!isBocataCoordinate(x, y)) {
    if (Main* m = Main::Instance()) m->OnAnswerWrongDuckLevel(this);
    React("wrong");
    SayCoordinate(true);
    // The first two wrong taps only repeat the coordinate; from the third on the hand is sent to
    // the cell.
    if (++wrongTaps_ >= kHintAfter) PointAt(tx, ty);
    return;
  }
  if (playerBlocked) return;
  if (!firstIds.inside(y, x)) return;
  const int id = firstIds.at(y, x);
  if (id == 0 || id > static_cast<int>(firstPlacements.size())) {
    if (Main* m = Main::Instance()) m->OnAnswerWrongDuckLevel(this);
    return;
  }
  Placement& p = firstPlacements[static_cast<std::size_t>(id - 1)];
  --p.hits;
  Placed* placed = p.script.get();
  // Worked out before Show and ++buildCount change what it reads. With `iterations` at 2, the
  // finds made at buildCount 0 and 1 are plain and the next may burn. The building must be unseen
  // with no hits left, so it is one whose first tapped cell is also its last.
  const bool burning = p.hits <= 0 && buildCount >= iterations && placed && !placed->Visible();
  if (burning) Burn(p);
  if (placed && placed->Visible()) {
    // A second cell of a building already found: the coordinate is used up all the same.
    if (Main* m = Main::Instance()) m->OnAnswerWrongDuckLevel(this);
  } else {
    if (placed) placed->Show();
    if (Main* m = Main::Instance()) m->OnAnswerGoodCoinLevel(this);
    const eng::Camera* main = eng::Camera::main();
    const eng::Vec2 finger = main ? main->screenToWorld(eng::input().pointerPosition()) : eng::Vec2{};
    seams::rewards().StarsExplosionAt(kFindStars, eng::Vec3{finger, 0}, {0.5f, 25}, {0.8f, 1}, {0.3f, 1});
    ++buildCount;
    Fire();
    // The hand goes at the first find, and after a hint once the hinted cell is found.
    if (Hand* h = hand.get(); h && (handDeactive || h->object().activeSelf())) {
      h->StopHand();
      h->object().setActive(false);
    }
    handDeactive = false;
    React("ok");
  }

  // The cell leaves the list before the pad is refilled, so the next one is at the front: from C
  // 4, D 4, B 5 the pad moves on to D 4, B 5 and whatever follows.
  const auto found = std::find(settedPossitions.begin(), settedPossitions.end(), SettedPos{y, x});
  if (found != settedPossitions.end()) settedPossitions.erase(found);
  // Copied because UpdateAdventurePanelText overwrites these fields.
  const int shownX[3] = {p_x_0, p_x_1, p_x_2};
  const int shownY[3] = {p_y_0, p_y_1, p_y_2};
  for (int k = 0; k < 3; ++k)
    if (shownX[k] == x) {
      if (shownY[k] == y) {
        UpdateAdventurePanelText();
        // After the first burning house its line is said first, then the next coordinate.
        if (!settedPossitions.empty()) SayCoordinate(!burning);
      }
      break;
    }
  // The pad is not refilled from an empty list, so the last column and row are unlit here.
  if (settedPossitions.empty())
    if (Board* board = firstBoard.get()) board->Light(-1, -1);
  Fire();
}

void ControllerWorld::Burn(Placement& p) {
  seams::sound().PlayEffect(fireSound);
  // The line is said once per controller. It cuts off the current narration, and BoardUp then says
  // the next coordinate without interrupting, so that the line is heard.
  if (!fireSaid_) {
    fireSaid_ = true;
    seams::sound().StopType(SoundNarration);
    seams::sound().PlayNarration(fireNarration.name);
  }
  eng::Object* building = p.buildingObject.get();
  if (!building) return;
  if (Placed* placed = p.script.get())
    if (eng::SpriteRenderer* sr = placed->sprite.get()) {
      sr->sprite = fireBuilding;
      sr->sortingOrder = kOrderBurning;
    }
  if (fire) eng::instantiate(fire, building);
}

void ControllerWorld::Fire() {
  if (AllFound()) startRoutine(FinishGame());
}

// The last find can start this twice, as BoardUp calls Fire at the find and again at its end. The
// first to wake sets hasEnded and the second returns.
eng::Routine ControllerWorld::FinishGame() {
  co_await eng::waitSeconds(kFinishWait);
  if (hasEnded || gameFinished) co_return;  // a developer's W may have ended it meanwhile
  hasEnded = true;
  End(true);
}

void ControllerWorld::React(const char* animation) {
  if (eng::SkeletonAnimation* heli = heliAnim.get()) {
    heli->setAnimation(0, animation, false);
    // Idle is queued behind the reaction, which plays once, so Heli does not stay in its last
    // pose.
    heli->addAnimation(0, "idle", true);
  }
}

void ControllerWorld::End2() {
  for (const eng::Ref<eng::Object>& canvas : playCanvases)
    if (eng::Object* o = canvas.get()) o->setActive(false);
}

// Loads the scene anew because Start2 does not reset hasEnded or fireSaid_.
void ControllerWorld::Restart2() { ManagerScenes::LoadScene("BattleshipsWorld"); }

}  // namespace BattleshipsWorld
