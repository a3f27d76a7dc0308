#pragma once
// The battleships duel, the bonus game. Alone (`Solo`) Keld hides his boats and the child has
// `soloTries` shots to find every one; in a match (`Match`) the child first drags its own boats
// onto its sea, then the two take turns, Keld probing around his last hit. The game starts
// alone; the mode buttons switch.
#include <optional>
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "games/Battleships/Berths.h"
#include "games/Battleships/Cell.h"
#include "games/Battleships/PanelShip.h"
#include "games/Battleships/Ship.h"
#include "games/Battleships/ShipModel.h"

class Hand;

namespace eng {
class GridLayout;
class Image;
class Object;
class RectTransform;
class SkeletonAnimation;
}  // namespace eng

namespace Battleships {

class Controller : public Level {
 public:
  enum class Mode { Solo = 0, Match = 1 };

  int soloTries = 10;
  std::vector<ShipModel> shipModels;
  int size = 5;
  float spacing = 1;
  float cellOffsetTime = 0.1f;
  float computerDelay = 0.9f;  ///< Keld aims this long before he fires
  float handQuietTime = 6;     ///< seconds without a touch before the hand shows the next step again
  eng::Template shipTemplate;
  eng::Ref<eng::Object> placementPanel;
  eng::Ref<eng::Object> placementParent;
  eng::Template placementButtonTemplate;
  eng::Ref<eng::Object> placementFinishPanel;
  eng::Template cellTemplate;
  eng::Ref<eng::RectTransform> playerGridRectTransform, enemyGridRectTransform;
  eng::Ref<eng::RectTransform> playerShipsParentTransform, enemyShipsParentTransform;
  eng::Ref<eng::GridLayout> playerBoardGridLayout, enemyBoardGridLayout;
  /// The splashes and flames, laid out as the cells but above the boats.
  eng::Ref<eng::GridLayout> playerMarksGridLayout, enemyMarksGridLayout;
  eng::Template markTemplate;
  eng::Ref<eng::Object> playerClickDetection, enemyClickDetection;
  /// The row of shots left in a game alone, one picture a shot.
  eng::Ref<eng::Object> shotsRow;
  std::vector<eng::Ref<eng::Image>> shotImages;
  /// The rings that mark the mode being played, on the mode buttons.
  eng::Ref<eng::Object> soloMark, matchMark;
  eng::Ref<Hand> hand;
  /// The picture put on the transition screen.
  eng::Template transitionPref;
  eng::Ref<eng::SkeletonAnimation> keldAnim;
  SoundClip splashSound, boomSound, placeSound;

  eng::Vec2 cellSize;
  bool placingShips = false;
  bool playerTurn = false;
  int totalBoardShips = 0;
  int totalPlayerShips = 0;
  int totalHits = 0;
  /// Cells of Keld's boats on his board (the fleet's, unless a boat found no room).
  int enemyShipCells = 0;
  int playerHits = 0, enemyHits = 0;
  float playerGridRectX = 0, playerGridRectY = 0, enemyGridRectX = 0, enemyGridRectY = 0;
  std::vector<eng::Ref<Cell>> playerCells, enemyCells;  ///< [y * size + x]
  bool solo = true;
  int currentTries = 0;
  eng::Ref<eng::Object> placementObject;
  eng::Ref<eng::RectTransform> placementRect;
  eng::Ref<Ship> placementShip;
  eng::Ref<PanelShip> placementPanelShip;
  int placementPositionX = -1, placementPositionY = -1;
  bool placementEntered = false;
  eng::Ref<Ship> movementShip;
  eng::Ref<eng::RectTransform> movementRect;
  int movementPosX = 0, movementPosY = 0;
  bool lastHit = false;
  eng::Ref<Cell> lastCell;

  void CallbackSelectMode(Mode mode);
  void CallbackFinishShipPlacement();
  /// A tap on Keld's sea, at a screen point (pixels).
  void CallbackEnemyDetection(eng::Vec2 screen);
  /// A tap on the child's own sea: nothing to do.
  void CallbackPlayerDetection() {}
  void PlayerPlacementDown(eng::Vec2 screen, const ShipModel& shipModel, PanelShip& panelShip);
  void PlayerPlacementDrag(eng::Vec2 screen);
  void PlayerPlacementUp(eng::Vec2 screen);
  void ShipMovementDown(Ship& ship, eng::Vec2 screen);
  void ShipMovementDrag(Ship& ship, eng::Vec2 screen);
  void ShipMovementUp(Ship& ship, eng::Vec2 screen);
  /// Turns a boat round its first cell when the other way is free.
  void RotateShip(Ship& ship, bool playerBoard);

  /// A boat from the panel is under the finger.
  bool Placing() const { return static_cast<bool>(placementShip); }
  Cell* CellAt(bool playerBoard, int x, int y) const;
  /// The pitch of one cell in canvas units.
  float Pitch() const { return cellSize.x; }
  /// The cell under a screen point on a board, the edges clamped in; none off the board.
  std::optional<std::pair<int, int>> CellUnder(bool playerBoard, eng::Vec2 screen) const;

 protected:
  void awake() override;
  void onDestroy() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Update2() override;
  void End2() override;
  void Restart2() override;

 private:
  enum class Then { Nothing, EnemyPlacement, ChildPlacement };
  eng::Routine BuildBoard(bool playerBoard, Then then);
  void ClearBoards();
  eng::Routine SayModes();
  void EnemyPlacementStart();
  Ship* PlaceShip(bool playerBoard, const ShipModel& model, Berth at);
  void MarkShip(Ship& ship, bool playerBoard, bool has);
  bool Fits(bool playerBoard, int x, int y, int length, bool horizontal) const;
  void AnchorShip(Ship& ship);
  std::vector<eng::Ref<Cell>>& Cells(bool playerBoard) { return playerBoard ? playerCells : enemyCells; }
  const std::vector<eng::Ref<Cell>>& Cells(bool playerBoard) const { return playerBoard ? playerCells : enemyCells; }
  eng::Vec2 ToCanvas(eng::Vec2 screen) const;
  void ShowShots();
  void MarkMode();

  // shots
  void FirePlayerShot(Cell& cell);
  eng::Routine EnemyTurn();
  void EnemyIA();
  void RevealEnemyShips();

  // the child's helpers
  void React(const char* animation);
  bool ChildCanAct() const;
  /// Where the hand shows the next shot: a found boat's open square, else the open one nearest the middle.
  Cell* NextShot() const;
  void HandTapCell();
  void HandDragNextShip();
  void HandTapFinish();
  void StopHand();
  void SayShotsLeft(int left, bool afterSunk);

  int boardsBuilding_ = 0;
  bool modeChosen_ = false;
  bool movedShip_ = false;
  int grabCell_ = 0;  ///< which of the moved boat's cells the finger holds
  bool firstShotDone_ = false;
  bool firstShipDone_ = false;
  bool turnSaid_ = false;
  bool handReturned_ = false;  ///< the hand is back after a quiet time, and goes at the next press
  float quietSeconds_ = 0;
  eng::RoutineHandle enemyBuild_, playerBuild_, enemyTurn_;
};

}  // namespace Battleships
