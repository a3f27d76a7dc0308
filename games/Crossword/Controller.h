#pragma once
// The picture crossword: a 4 x 4 grid of picture symbols and, beside it, a word of three of them.
// The child finds the word in the grid and traces it with a finger along a row, a column or a
// diagonal, from the word's first picture to its last. A right trace cheers and deals the next
// grid; the game ends through the Level's count of stages.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "games/Crossword/Deal.h"
#include "games/Crossword/Line.h"

class Hand;

namespace eng {
class LineRenderer;
class Object;
class SkeletonAnimation;
class SpriteRenderer;
struct PointerEventData;
}  // namespace eng

namespace Crossword {

class Grid;

class Controller : public Level {
 public:
  /// Seconds between a right trace and the next deal.
  static constexpr float kNextWait = 0.42f;
  /// Stars under the finger at a right trace.
  static constexpr int kTraceStars = 42;

  std::vector<std::string> gridImage;  ///< the symbols' sprites; a cell's id indexes them
  std::vector<std::string> gridNames;  ///< the narration clip that says each symbol
  std::vector<eng::Vec2> levelGridSize;
  int correctAnswers = 0;
  int pointsLevel = 10;
  int pointsWord = 50;
  float transStartWait = 0.3f;
  float transDuration = 0.7f;
  eng::AnimationCurve transCurve{{0.f, 1.f}, {1.f, 1.f}};
  /// Shared with every cell: the fade's base duration, the real-time wait before a fade starts
  /// (half of transStartWait) and the fade's curve.
  static inline float TransDuration = 0.7f;
  static inline float TransStartWaitYield = 0.15f;
  static inline eng::AnimationCurve TransCurve{{0.f, 1.f}, {1.f, 1.f}};
  eng::Ref<eng::Object> gridParent;  ///< its sixteen children are the cells, row by row
  bool reverse = true;
  bool diagonal = false;
  bool vertical = true;
  std::array<std::array<eng::Ref<Grid>, kCols>, kRows> gridScripts;
  int rows = 0, cols = 0;
  eng::Ref<eng::Object> solutionLayout;  ///< its children are the word's slots
  std::vector<eng::Ref<eng::Object>> solutionObjects;
  std::vector<eng::Ref<eng::SpriteRenderer>> solutionImages;
  eng::Ref<Hand> hand;
  bool handActive = false;
  eng::Template transitionPref;
  eng::Ref<eng::SkeletonAnimation> keldAnim;
  /// The ids of the word, in the order the child traces them.
  std::vector<int> solution;
  int _i = 0, _j = 0;    ///< where the trace began
  int _ii = 0, _jj = 0;  ///< the last cell the trace entered
  bool _drawing = false;
  std::vector<eng::Ref<Grid>> activeGrids;

  eng::Ref<eng::LineRenderer> trail;  ///< the band through the traced cells
  SoundClip markSound;                ///< a cell joins the trace
  /// Set from a right trace until the next deal: nothing may be traced or judged meanwhile.
  bool inputLocked = false;
  /// Where the current word hides.
  WordLine wordLine;

  /// A press on an enabled cell starts a trace there.
  void firstGrid(Grid& cell, const eng::PointerEventData& e);
  /// The held finger entered an enabled cell: the trace follows it along a straight line.
  void midGrid(Grid& cell, const eng::PointerEventData& e);
  /// The finger let go: the trace is judged, if one is under way.
  void lastGrid(const eng::PointerEventData& e);
  /// The line from the trace's first cell to the last one entered.
  Line Direction() const;
  /// Says the picture of word slot `slot` (a tap on it).
  void SaySymbol(int slot);
  /// The ids the cells hold, row by row.
  std::vector<int> gridIds() const;
  /// The cell at (i, j), or null.
  Grid* cellAt(Cell c) const;

 protected:
  void awake() override;
  void onDestroy() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Next2() override;
  void Restart2() override;

 private:
  void LevelUp();
  void Deal();
  void HideWord();
  void ShowWord();
  void Judge(eng::Vec2 fingerWorld);
  void Right(eng::Vec2 fingerWorld);
  void Wrong();
  void React(const char* animation);
  void ClearTrace();
  void Append(Cell c);
  /// The cell one step beyond the trace's end in its own direction, once it has two cells.
  std::optional<Cell> nextOnTrace() const;
  void UpdateTrail();
  eng::Routine HandRoutine(Cell from, Cell to);
  eng::Routine SayWord();
  int finger_ = -1;  ///< the finger drawing the trace
};

}  // namespace Crossword
