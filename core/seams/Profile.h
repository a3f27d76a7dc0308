#pragma once
// Seam to the player profile (ManagerUser and its User record): tests point these calls at an
// in-memory profile; the game uses the manager and its save file.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/User.h"

namespace seams {

struct ProfileSeam {
  /// Reads or creates the profile; the record lives for the whole run.
  std::function<User*()> DataLoad;
  /// Records a win (score) of the named scene.
  std::function<void(int, const std::string&)> ScoreLevel;
  /// Writes the profile to its file.
  std::function<void()> DataSave;
  /// "The profile could not be saved", for the parents' corner: nothing while the profile is
  /// saved, else why not in one line (the game tries again at the next save).
  std::function<std::optional<std::string>()> SaveProblem;
  /// ManagerUser.READY: the profile has been loaded.
  std::function<bool()> Ready;
  /// The profile's language code.
  std::function<std::string()> Language;
  /// ManagerUser.ChangeLanguage: a code of Main.Languages becomes the profile's, is saved and
  /// announced; any other code is refused (false) and nothing changes.
  std::function<bool(const std::string&)> ChangeLanguage;
  /// ManagerUser.EraseProgress: a dated backup, the jigsaw flags and win records cleared, saved;
  /// false when nothing was erased.
  std::function<bool()> EraseProgress;
  /// Stores the mute state in the profile (saving is the caller's).
  std::function<void(bool)> SetMuted;
  /// ManagerUser.OnDataLoad and OnChangeLenguage, keyed by owner.
  std::function<void(const void* owner, std::function<void()>)> SubscribeDataLoad;
  std::function<void(const void* owner, std::function<void()>)> SubscribeChangeLenguage;
  /// Removes the owner's subscriptions to OnDataLoad, or to both events.
  std::function<void(const void* owner)> UnsubscribeDataLoad;
  std::function<void(const void* owner)> UnsubscribeAll;
  ProfileSeam();
};

ProfileSeam& profile();

}  // namespace seams
