#pragma once
// The direction-arrows game: a town map of 6 × 4 cells with Brax's truck on the start cell and
// Keld's shop on the finish. The child lays up to eight arrows into the row of slots (a dotted
// road grows on the map with them) and presses go: the truck drives one cell per arrow. At the
// shop the letter is delivered and the next map comes; driving off the map or into a building
// bumps the truck back and takes away the arrows from the one that went wrong. A game is
// `iterations` maps: the first map of the list (it teaches), then maps drawn from the rest.
#include <array>
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "games/Directions/CellType.h"
#include "games/Directions/Map.h"
#include "games/Directions/MapFile.h"

class ManagerSoundSource;

namespace eng {
class Object;
}

namespace Directions {

class Controller : public Level {
 public:
  /// How close the truck must come to where it drives before it takes the next arrow.
  static constexpr float kArrived = 0.001f;
  /// Seconds between a delivery and the next map.
  static constexpr float kNextMapDelay = 0.5f;

  eng::Ref<eng::Object> hand;  ///< the tutorial hand (a Hand); removed at the first start
  eng::Vec3 mapPos;            ///< where cell (0, 0) stands
  std::vector<MapEntry> levels;
  eng::Ref<eng::Object> bgTransform;
  eng::Ref<eng::Object> player;  ///< the truck
  std::vector<eng::Ref<eng::Object>> currCells;
  eng::Ref<eng::Object> mapParent;
  eng::Ref<eng::Object> wayParent;
  Map currMap;
  int currMapIndex = 0;
  std::vector<eng::Ref<eng::Object>> arrowsDirections;  ///< the slots, each with a DirectionSections
  eng::Ref<eng::Object> draggingObject;                 ///< carries the ArrowDrag
  int maxDirections = Map::kMaxArrows;
  int arrowsActive = 0;
  int rows = 0, colums = 0;
  float height = 1, width = 1;
  eng::Vec3 startPos;
  eng::Ref<eng::Object> checkButt;
  std::vector<std::string> buildings;  ///< building pictures (sprite names)
  std::array<int, Map::kMaxBuildings> buildingsIndex{};
  int buildCount = 0;
  std::string roadSprite;  ///< the look of a road cell
  eng::Vec2 cellSize{1, 1};
  eng::Template cellPref, shopPref, wayPref, transTemplate;
  eng::Ref<eng::Object> shopBuild;
  int startCell = 0;
  bool badWay = false;
  int nextCell = 0;
  eng::Vec3 destination;
  int currArrowArray = 0;
  float velocity = 2.4f;  ///< world units a second: half a second a cell
  SoundClip carMooving, carStarting, carSiren, flipClip;
  std::string notThereNarration;  ///< said when the truck stops short of the shop
  eng::Ref<ManagerSoundSource> mss;
  bool isChecking = false;
  int contLevels = 0;
  eng::Ref<eng::Object> braxAnim;  ///< Brax beside the map (a skeletal rig): ok, wrong, talk

  /// Busy: the truck drives or bumps, the next map is on its way, or there is no play.
  bool Busy() const;
  /// The arrow in slot i, NoneArrow for an empty slot or one out of range.
  ArrowType SlotType(int i) const;

  void LoadLevel(int index);
  /// A building picture not yet used on this map; a repeat only once every picture is used.
  std::string GetBuildingSprite(const std::vector<std::string>& pictures);
  void AddDirectionArrow();
  void CreateWay(ArrowType type);
  void RemoveDirection();
  void RemoveDirectionsWay(bool completly);
  void RedoWay();
  void StartRoad();
  bool GetNextCell();
  /// The map after a delivery: one of maps 1 onwards, each once before any comes again; the
  /// first map again when it is the only one.
  int NextMapIndex();

 protected:
  void awake() override;
  void onDestroy() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Update2() override;
  void Restart2() override;

 private:
  eng::Routine CrashCar();
  eng::Routine NextLevelRoutine();
  eng::Routine MoveObj(eng::Ref<eng::Object> go);
  void ResetBuildings();
  void EmptySlots(int from);
  void Arrived();
  void Cheer(const char* animation, bool thenIdle = true);
  eng::Object* Cell(int i) const;

  bool crashed_ = false;     ///< the last GetNextCell failed on the map's edge or a building
  bool crashing_ = false;    ///< the bump after a stop is under way
  bool changingMap_ = false;  ///< a delivery was made; the next map is on its way
  std::vector<int> bag_;      ///< maps still to come before any repeats
  bool warnedThin_ = false;
};

}  // namespace Directions
