#pragma once
// The coordinates game: buildings hide on a grid whose columns have letters and whose rows
// have numbers. Heli's pad shows the coordinate of a hidden cell (column C, row 4) and says it;
// the child taps that cell and the building there appears. Once `iterations` buildings have
// been found, the next ones are found burning in the storm. When every cell of every building
// has been found the game is won.
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "games/BattleshipsWorld/PlacementRules.h"
#include "games/BattleshipsWorld/Records.h"

class Hand;

namespace eng {
class Camera;
class Object;
class SkeletonAnimation;
class Text;
}  // namespace eng

namespace BattleshipsWorld {

class Board;
class Panel;

/// The narration clip that says a column's letter in `language`.
std::string LetterClip(const std::string& letter, const std::string& language);

class ControllerWorld : public Level {
 public:
  using Piece = BattleshipsWorld::Piece;
  using Placement = BattleshipsWorld::Placement;
  using SettedPos = BattleshipsWorld::SettedPos;

  static constexpr float kSelectWait = 0.5f;  ///< from the play button to the pad
  static constexpr float kBoardWait = 1.f;    ///< from the pad to the hidden town
  static constexpr float kFinishWait = 2.f;   ///< from the last find to the end
  static constexpr int kFindStars = 40;
  /// How many times a placement that hid nothing is tried again.
  static constexpr int kPlaceAgain = 3;
  /// Wrong taps on one coordinate before the hand shows its cell.
  static constexpr int kHintAfter = 3;

  bool hasEnded = false;
  eng::Ref<eng::Camera> cam;
  eng::Ref<Hand> hand;
  std::vector<Piece> availableObstacle;
  eng::Ref<Panel> piecesPanel;
  eng::Ref<eng::Text> panelCoord;  ///< the pad's first line: the coordinate to tap
  Size2 boardSize{10, 10};
  eng::Ref<Board> firstBoard;
  eng::Template placedObjectTemplate;
  std::string fireBuilding;  ///< the look of a building found burning
  eng::Ref<eng::SkeletonAnimation> heliAnim;
  eng::Ref<eng::Object> transitionRain;
  eng::Template transitionPref, transitionHeli;
  eng::Vec2 aspectRatioRange{4.f / 3.f, 2.17f};
  eng::Vec2 rainScaleRangeX{1.f, 1.6f}, rainScaleRangeY{1.f, 1.f};
  int lastY = -1, lastX = -1;
  bool playerBlocked = false;
  IdGrid firstIds;
  eng::Ref<Board> lastBoard;
  std::vector<Placement> firstPlacements;
  int buildCount = 0;
  eng::Template fire;  ///< the flames put on a burning building
  SoundClip fireSound;
  SoundClip fireNarration;  ///< said at the first burning house
  /// The labels' and the pad's canvases, hidden at the end under the pop-up.
  std::vector<eng::Ref<eng::Object>> playCanvases;
  bool handDeactive = false;
  std::vector<std::string> chainHorizontal{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
                                           "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T"};
  std::vector<std::string> chainVertical{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  std::vector<SettedPos> settedPossitions;
  int p_x_0 = -1, p_y_0 = -1, p_x_1 = -1, p_y_1 = -1, p_x_2 = -1, p_y_2 = -1;

  /// Starts the game after a short pause (one mode only: `mode` is not read).
  void SelectMode(int mode);
  void BoardDown(Board& board, int y, int x);
  /// The finger was lifted from the cell (x, y) it pressed: the tap is judged.
  void BoardUp(Board& board, int y, int x);

  /// Hides every building of `pieces` at random, keeping a free route when `checkPath`.
  void SetBoardPlacements(Board& board, const std::vector<Piece>& pieces, std::vector<Placement>& placements, IdGrid& ids,
                          bool checkPath);
  /// Makes the object of one building, hidden, and lists it.
  Placement SetPlacement(Board& board, const Piece& p, std::vector<Placement>& placements, int y, int x, IdGrid& ids, int id);

  /// "C 4": the column's name, a space and the row's name.
  std::string CoordinateText(int x, int y) const;
  /// Reads a coordinate text back; false for a blank, empty or unknown one.
  bool ParseCoordinate(const std::string& text, int& x, int& y) const;
  /// The tapped cell is the one on the pad's first line.
  bool isBocataCoordinate(int x, int y) const;
  /// Says the coordinate on the pad's first line: its letter, then its number.
  void SayCoordinate(bool interrupt);
  /// Every building has been found (taps are no longer judged).
  bool AllFound() const;

 protected:
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void End2() override;
  void Restart2() override;

 private:
  eng::Routine StartAdventure();
  void UpdateAdventurePanelText();
  void Fire();
  eng::Routine FinishGame();
  void Burn(Placement& p);
  void React(const char* animation);
  /// The cell's grid position under the finger now, if the finger is over a cell.
  bool CellUnderFinger(int& x, int& y) const;
  eng::Routine Talk(float seconds);
  /// The hand taps cell (x, y): a hint after a few wrong taps.
  void PointAt(int x, int y);
  int wrongTaps_ = 0;
  bool fireSaid_ = false;
  float talked_ = 0;  ///< seconds of narration queued before the coordinate
  eng::RoutineHandle talk_;
};

}  // namespace BattleshipsWorld
