/*
 * Runs the rounds of the picture crossword: gathers the cells and word slots, deals symbols,
 * chooses a line whose pictures become the word, and judges the finger's trace. Start2 prepares
 * the references before the first Next, and Next2 sets up each round. Pointer calls go through
 * firstGrid, midGrid and lastGrid, which keep the two end cells of the trace in _i, _j, _ii and
 * _jj, while activeGrids holds the cells marked on screen. Judging uses the end cells alone. A
 * right answer sets inputLocked, which holds until the next round is dealt.
 */
#include "games/Crossword/Controller.h"

#include <algorithm>
#include <optional>

#include "audio/ManagerSound.h"
#include "components/Hand.h"
#include "components/Routines.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/Wallet.h"
#include "core/seams/Rewards.h"
#include "core/seams/Sound.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "games/Crossword/Grid.h"
#include "games/Crossword/WordSlot.h"

namespace Crossword {
namespace {

/// Seconds Keld may go on talking while the word is said (a queue that never drains ends here).
constexpr float kLongestTalk = 20.f;

bool narrationPlaying() { return ManagerSound::Ready() && !ManagerSound::NarrationsL.empty(); }

eng::Vec3 positionOf(const eng::Ref<Grid>& g) {
  Grid* cell = g.get();
  return cell ? cell->transform().position() : eng::Vec3{};
}

}  // namespace

// Cells and word slots find their controller through these static references, so just one
// controller is served at a time.
void Controller::awake() {
  Grid::controller = this;
  WordSlot::controller = this;
}

void Controller::onDestroy() {
  // Cleared only while it still points here, so a controller that registered later keeps its place
  // when this one is destroyed.
  if (Grid::controller.get() == this) Grid::controller = {};
  if (WordSlot::controller.get() == this) WordSlot::controller = {};
}

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (transitionObj && transitionPref) eng::instantiate(transitionPref, transitionObj);
}

// The shared fade settings are published before any cell is initialised or dealt. With the default
// transStartWait of 0.3 the wait becomes 0.15 s.
void Controller::Start2() {
  Grid::controller = this;
  handActive = true;
  correctAnswers = 0;
  TransDuration = transDuration;
  TransCurve = transCurve;
  TransStartWaitYield = transStartWait * 0.5f;

  rows = cols = kRows;
  eng::Object* parent = gridParent.get();
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // Children are numbered row by row: row 2, column 1 of a four-wide grid is child 9.
      // Reordering the children would move the cells.
      eng::Object* child = parent ? parent->child(static_cast<std::size_t>(c + cols * r)) : nullptr;
      Grid* g = child ? child->get<Grid>() : nullptr;
      gridScripts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = g;
      if (g) g->init(r, c);
      else eng::log::error("Crossword: cell ({}, {}) of the grid is missing", r, c);
    }

  solutionObjects.clear();
  solutionImages.clear();
  if (eng::Object* layout = solutionLayout.get())
    for (std::size_t k = 0; k < layout->childCount(); ++k) {
      eng::Object* slot = layout->child(k);
      solutionObjects.push_back(slot);
      // The picture must be the slot's first child. A slot without a renderer there still gets a
      // null entry, so both lists keep the same indices.
      eng::Object* picture = slot->child(0);
      solutionImages.push_back(picture ? picture->get<eng::SpriteRenderer>() : nullptr);
    }
  Next();
}

// The order matters: HideWord reads the ids Deal has just placed, and the hand and ShowWord need
// the line and word it sets. Input opens again once the grid and the word agree.
void Controller::Next2() {
  if (Main* m = Main::Instance()) m->OnAnswerGoodLevel(this);
  LevelUp();
  Deal();
  HideWord();
  if (handActive) startRoutine(HandRoutine(wordLine.traceFrom(), wordLine.traceTo()));
  ShowWord();
  ClearTrace();
  inputLocked = false;
  startRoutine(SayWord());
}

// Climbs at most one level per round, and the count must exceed the next level's x: with x at 3,
// the fourth right answer is the first that counts. The first entry's x is never compared.
void Controller::LevelUp() {
  const int levels = static_cast<int>(levelGridSize.size());
  if (currentLevel < levels - 1 &&
      correctAnswers > static_cast<int>(levelGridSize[static_cast<std::size_t>(currentLevel + 1)].x)) {
    ++currentLevel;
    AddScore(pointsLevel);
  }
}

void Controller::Deal() {
  bool capLifted = false;
  const std::vector<int> ids = dealSymbols(static_cast<int>(gridImage.size()), rows * cols, eng::random(), &capLifted);
  if (capLifted)
    eng::log::warn("Crossword: {} symbol(s) cannot fill {} cells at most {} times each; some repeat more often",
                   gridImage.size(), rows * cols, kMaxRepeats);
  // Turns the flat index into a cell: with four columns, k = 6 is row 1, column 2, the same order
  // gridIds reads back.
  for (std::size_t k = 0; k < ids.size(); ++k)
    if (Grid* g = cellAt({static_cast<int>(k) / cols, static_cast<int>(k) % cols}))
      g->setImage(ids[k], gridImage[static_cast<std::size_t>(ids[k])]);
}

// No cell is changed here: a line is picked and the word is whatever the dealt grid already shows
// along it. Deal therefore has to run first.
void Controller::HideWord() {
  wordLine = hideWord(reverse, diagonal, vertical, eng::random());
  solution = wordOf(gridIds(), wordLine);
}

void Controller::ShowWord() {
  for (std::size_t k = 0; k < solutionObjects.size(); ++k) {
    const bool shown = k < solution.size();
    if (eng::Object* slot = solutionObjects[k].get()) slot->setActive(shown);
    eng::SpriteRenderer* picture = k < solutionImages.size() ? solutionImages[k].get() : nullptr;
    // A missing cell gives the id -1, which has no sprite; the slot then keeps the picture it had.
    if (shown && picture && solution[k] >= 0 && solution[k] < static_cast<int>(gridImage.size()))
      picture->sprite = gridImage[static_cast<std::size_t>(solution[k])];
  }
}

eng::Routine Controller::HandRoutine(Cell from, Cell to) {
  // The hand shows the trace the way it is judged: from the word's first picture to its last,
  // which for a word hidden backwards is from the line's end to its start.
  if (!hand) co_return;
  hand->object().setActive(false);
  co_await eng::waitSeconds(1);
  // Looked up after the wait, because a right trace during that second destroys the hand.
  Hand* h = hand.get();
  Grid* a = cellAt(from);
  Grid* b = cellAt(to);
  if (!h || !a || !b) co_return;
  h->object().setActive(true);
  h->HoldAndTravel(a->transform().position(), b->transform().position(), 2);
}

eng::Routine Controller::SayWord() {
  // A frame later, so that on the first deal the instruction (said as play starts) comes first.
  co_await eng::nextFrame();
  // The clips are requested in the order the child traces them, and ids without a name are
  // skipped.
  for (int id : solution)
    if (id >= 0 && id < static_cast<int>(gridNames.size())) seams::sound().PlayNarration(gridNames[static_cast<std::size_t>(id)]);
  React("talk");
  float talked = 0;
  // At least one frame passes before the queue is examined. Unscaled time keeps the limit in real
  // seconds whatever the game's time scale.
  do {
    co_await eng::nextFrame();
    talked += eng::time().unscaledDeltaTime();
  } while (narrationPlaying() && talked < kLongestTalk);
  eng::SkeletonAnimation* keld = keldAnim.get();
  // Only a talk still playing is ended; a reaction that replaced it has queued its own return to
  // idle.
  if (keld && keld->state().current(0) == "talk") keld->setAnimation(0, "idle", true);
}

void Controller::SaySymbol(int slot) {
  if (slot < 0 || slot >= static_cast<int>(solution.size()) || gameFinished || transitionMode) return;
  const int id = solution[static_cast<std::size_t>(slot)];
  if (id < 0 || id >= static_cast<int>(gridNames.size())) return;
  // Cuts off narration in progress, so the tapped picture is heard without waiting for the rest of
  // the word.
  seams::sound().StopType(SoundNarration);
  seams::sound().PlayNarration(gridNames[static_cast<std::size_t>(id)]);
}

void Controller::firstGrid(Grid& cell, const eng::PointerEventData& e) {
  if (gameFinished || inputLocked) return;
  if (_drawing && e.finger != finger_) return;  // one trace at a time: a second finger waits
  ClearTrace();
  finger_ = e.finger;
  // Both ends start on the pressed cell, so a release without a move is judged from this cell and
  // not from the previous trace's end.
  _i = _ii = cell.i;
  _j = _jj = cell.j;
  _drawing = true;
  Append(cell.cell());
  seams::sound().PlayEffect(markSound);
  UpdateTrail();
}

void Controller::midGrid(Grid& cell, const eng::PointerEventData& e) {
  if (gameFinished || inputLocked || !_drawing || e.finger != finger_) return;
  _ii = cell.i;
  _jj = cell.j;
  // Taken before the trace is rebuilt, so the sound at the end plays only if the trace has grown;
  // moving back is silent.
  const std::size_t before = activeGrids.size();
  const auto at = std::find(activeGrids.begin(), activeGrids.end(), eng::Ref<Grid>(cell));
  if (at != activeGrids.end()) {
    // Back along the trace: the cells beyond the finger go, from the end.
    const std::size_t keep = static_cast<std::size_t>(at - activeGrids.begin()) + 1;
    // With three cells traced and the finger back on the second, keep is 2 and just the third is
    // unmarked.
    while (activeGrids.size() > keep) {
      if (Grid* g = activeGrids.back().get()) g->Clear();
      activeGrids.pop_back();
    }
  } else if (const std::optional<Cell> next = nextOnTrace(); next && *next == cell.cell()) {
    // The finger went one step straight on, so the marks already shown can stay and one cell is
    // added.
    Append(*next);
  } else {
    // Anywhere else the trace is the straight line from its first cell to this one; off every
    // line only the first cell stays.
    ClearTrace();
    // A finger that skips cells gets them filled in: from (0, 0), a step of (1, 1) and length 2
    // add (1, 1) and (2, 2).
    Append({_i, _j});
    const Line line = Direction();
    for (int k = 1; k <= line.length; ++k) Append({_i + k * line.i, _j + k * line.j});
  }
  if (activeGrids.size() > before) seams::sound().PlayEffect(markSound);
  UpdateTrail();
}

std::optional<Cell> Controller::nextOnTrace() const {
  const std::size_t n = activeGrids.size();
  if (n < 2 || !activeGrids[n - 1] || !activeGrids[n - 2]) return std::nullopt;
  const Cell last = activeGrids[n - 1]->cell(), before = activeGrids[n - 2]->cell();
  // Repeats the last step: (1, 1) then (1, 2) gives (1, 3). The result may lie outside the grid;
  // the caller compares it with a real cell, so such a result matches nothing.
  return Cell{2 * last.i - before.i, 2 * last.j - before.j};
}

void Controller::lastGrid(const eng::PointerEventData& e) {
  // A release that follows no trace (a tap on the background, a press that began on a cell
  // still being dealt) has nothing to judge, and neither has one after a right trace.
  if (gameFinished || inputLocked || !_drawing || e.finger != finger_) return;
  // Clearing first loses nothing, because Judge works from the stored end cells and the grid's
  // ids.
  ClearTrace();
  _drawing = false;
  finger_ = -1;
  Judge(e.worldPosition);
}

Line Controller::Direction() const { return Crossword::Direction({_i, _j}, {_ii, _jj}); }

// The same pictures in the right order count wherever they lie, not just along wordLine.
void Controller::Judge(eng::Vec2 fingerWorld) {
  const Line line = Direction();
  if (spells(gridIds(), {_i, _j}, line, solution))
    Right(fingerWorld);
  else
    Wrong();
}

// inputLocked stays off, so the child can try the same word again at once.
void Controller::Wrong() {
  Answer(false);  // the game root quacks and flashes
  React("wrong");
}

void Controller::Right(eng::Vec2 fingerWorld) {
  inputLocked = true;  // until the next deal: a second trace of this word must not count again
  ++correctAnswers;
  // The hint ends with the first right trace: in later rounds HandRoutine finds no hand and
  // returns.
  if (Hand* h = hand.get()) {
    h->object().setActive(false);
    h->object().destroy();
    hand = {};
  }
  React("ok");
  if (Wallet* w = Wallet::instance.get()) {
    // The points appear at the word's second picture; if that slot has no renderer, no word points
    // are given.
    eng::SpriteRenderer* middle = solutionImages.size() > 1 ? solutionImages[1].get() : nullptr;
    if (middle) w->ScorePoints(middle->transform().position(), pointsWord, 0);
  }
  seams::rewards().StarsExplosionAt(kTraceStars, eng::Vec3{fingerWorld, 0}, {0.5f, 25}, {0.8f, 1}, {0.3f, 1});
  if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->scorePointsSound);
  // gameFinished is tested when the delay runs out, as the game may end in the meantime.
  startRoutine(Mossbright::Routines::Do(kNextWait, [this] {
    if (!gameFinished) Next();
  }));
}

// "talk" loops until SayWord or another reaction replaces it; the others play once and fall back
// to the queued idle.
void Controller::React(const char* animation) {
  if (eng::SkeletonAnimation* keld = keldAnim.get()) {
    keld->setAnimation(0, animation, std::string_view(animation) == "talk");
    if (std::string_view(animation) != "talk") keld->addAnimation(0, "idle", true);
  }
}

void Controller::Restart2() { ManagerScenes::LoadScene("Crosswords"); }

// Leaves _drawing and the end cells alone, which lets midGrid clear and rebuild the marks in the
// middle of a trace.
void Controller::ClearTrace() {
  for (const eng::Ref<Grid>& g : activeGrids)
    if (Grid* cell = g.get()) cell->Clear();
  activeGrids.clear();
  UpdateTrail();
}

// A position outside the grid is ignored. The trail is not redrawn here, so callers run
// UpdateTrail once after their last cell.
void Controller::Append(Cell c) {
  Grid* g = cellAt(c);
  if (!g) return;
  activeGrids.push_back(g);
  g->Mark();
}

void Controller::UpdateTrail() {
  eng::LineRenderer* line = trail.get();
  if (!line) return;
  line->points.clear();
  for (const eng::Ref<Grid>& g : activeGrids) line->points.push_back(positionOf(g).xy());
  // A band needs two points, so a single marked cell shows no trail.
  line->setEnabled(line->points.size() >= 2);
}

// A missing cell still takes its place as -1, so that row and column can be worked out from the
// index.
std::vector<int> Controller::gridIds() const {
  std::vector<int> ids;
  for (const auto& row : gridScripts)
    for (const eng::Ref<Grid>& g : row) ids.push_back(g ? g->id : -1);
  return ids;
}

Grid* Controller::cellAt(Cell c) const {
  if (!c.inside()) return nullptr;
  return gridScripts[static_cast<std::size_t>(c.i)][static_cast<std::size_t>(c.j)].get();
}

}  // namespace Crossword
