#pragma once
// The map editor (developer scene "DirectionsEditor"): a grid of cells the author taps through
// road, building, start and finish. Each one-shot flag is cleared and carried out on the next
// frame, in this order: create, paint, reset or delete, save, load. Keys: Ctrl+S saves to
// `levelName`, Tab opens the next map of the folder, N starts a new map of roads.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "games/Directions/Map.h"

namespace eng {
class Object;
}

namespace Directions {

class MapCreator : public eng::Component {
 public:
  /// The plain name the editor scene opens (a new map when no such file exists).
  static inline std::string editing = "new_map";
  /// The map being edited.
  static inline Map map;

  int rows = 4, colums = 6;
  float height = 1.2f, width = 1.2f;
  eng::Template cellTemplate;  ///< a cell with a sprite renderer and a Cell
  bool create = false, paint = false, deleteCells = false, reset = false, save = false, load = false;
  std::string levelName = "new_map";
  eng::Ref<eng::Object> parent;
  std::vector<eng::Ref<eng::Object>> list;

  /// The next type for cell i: road, building, start, finish, road again; then paints.
  void Cycle(int i);
  /// The names of the maps in the folder, in order, then "new_map".
  static std::vector<std::string> mapNames();

 protected:
  void start() override;
  void update() override;

 private:
  void Create();
  void Paint();
  void RemoveCells();
  void Save();
  void Load();
};

}  // namespace Directions
