#pragma once
// Seam to the player profile (ManagerUser and its User record). Until the profile manager is
// merged the game core reads the fields it needs from a record of its own; wiring the
// manager makes UserRecord the manager's User and points each call at the manager.
#include <functional>
#include <string>
#include <vector>

/// The profile fields the game core reads and writes.
struct ProfileRecord {
  std::string Language = "en";
  int Money = 0;
  /// Jigsaw flags, two per scene; empty when the profile holds no flag array.
  std::vector<bool> puzzleLock = std::vector<bool>(40, false);
  bool Muted = false;
};
using UserRecord = ProfileRecord;

namespace seams {

struct ProfileSeam {
  /// Reads or creates the profile; the record lives for the whole run.
  std::function<UserRecord*()> DataLoad;
  /// Records a win (score) of the named scene.
  std::function<void(int, const std::string&)> ScoreLevel;
  /// Writes the profile to its file.
  std::function<void()> DataSave;
  /// ManagerUser.READY: the profile has been loaded.
  std::function<bool()> Ready;
  /// The profile's language code.
  std::function<std::string()> Language;
  /// ManagerUser.ChangeLanguage: a code of Main.Languages becomes the profile's, is saved and
  /// announced; any other code is refused (false) and nothing changes.
  std::function<bool(const std::string&)> ChangeLanguage;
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
