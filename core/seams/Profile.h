#pragma once
// Seam to the player profile (ManagerUser and its User record): tests point these calls at an
// in-memory profile; the game uses the manager and its save file.
#include <functional>
#include <string>
#include <vector>

#include "core/User.h"

/// The profile record the game core reads and writes: the saved profile itself.
using UserRecord = User;

namespace seams {

struct ProfileSeam {
  /// Reads or creates the profile; the record lives for the whole run.
  std::function<UserRecord*()> DataLoad;
  /// Records a win (score) of the named scene.
  std::function<void(int, const std::string&)> ScoreLevel;
  /// Writes the profile to its file.
  std::function<void()> DataSave;
  ProfileSeam();
};

ProfileSeam& profile();

}  // namespace seams
