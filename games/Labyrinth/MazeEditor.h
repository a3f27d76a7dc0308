#pragma once
// The editor's keys over the editing grid: Space finishes the layout, S and E make the cell
// under the pointer the start or the end, Ctrl+S writes the grid to its maze file. On its
// first frame it lays the file's maze (when there is one) onto the fresh grid by tapping.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "games/Labyrinth/MazeGrid.h"

namespace Labyrinth {

class Controller;

class MazeEditor : public eng::Component {
 public:
  /// The maze file the editor scene opens; Tab moves on to the next maze of the pools.
  static inline std::string editing = "levels/Labyrinth/new.txt";
  /// Every maze listed in the pools, then a new file.
  static std::vector<std::string> editableFiles();

  /// The maze file edited, such as "levels/Labyrinth/new.txt".
  std::string file = "levels/Labyrinth/new.txt";
  eng::Ref<Controller> controller;

  /// The editing grid as a maze.
  MazeGrid grid() const;
  /// Writes the grid to `file`; false (logged) when it could not.
  bool Save() const;

 protected:
  void update() override;

 private:
  void LayFile();
  void MarkUnderPointer(bool start);
  bool laid_ = false;
};

}  // namespace Labyrinth
