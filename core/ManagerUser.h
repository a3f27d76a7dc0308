#pragma once
// The player profile of the run: loaded once at start-up, changed in place by the game, and
// saved whenever something that must persist changes.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Events.h"
#include "core/User.h"

class ManagerUser {
 public:
  ManagerUser() = delete;
  /// The profile of this run; the same record from start-up on.
  static inline User UserInfo;
  /// False until the first DataLoad has finished.
  static inline bool READY = false;

  static inline Events::Void OnDataSave;        ///< at every save, before the record is written
  static inline Events::Void OnDataLoad;        ///< once the profile is loaded or created
  static inline Events::Void OnDataErase;       ///< after the save file was deleted
  static inline Events::Void OnChangeLenguage;  ///< after a language change, new narrations loaded
  static inline Events::ScoreObj OnScoreLevel;  ///< after a win was recorded, with the record
  static inline Events::Int OnAddItem;          ///< by AddItem

  /// The sound manager's hook for a language change: raised by ChangeLanguage with the new code,
  /// after the save and before OnChangeLenguage. ManagerSound subscribes to it and there calls
  /// UnloadNarrations() then LoadNarrations() for the new language.
  static inline Events::String SwapNarrations;

  /// Loads the profile, or creates and saves a new one on the first run (or when the file is
  /// damaged: that file is kept aside under a name that says so). A file that cannot be read at
  /// all (no permission, a folder or a device in its place, a read error) is left where it is:
  /// the run plays with a new profile and saves nothing over it.
  static User& DataLoad();
  /// Writes the profile (atomically: a crash leaves the old file or the new one; through a
  /// symbolic link to its target). A save that fails keeps the profile in memory as it is and
  /// is tried again at the next save, and when the game quits.
  static void DataSave();
  /// True while the profile could not be saved: the last save failed (or may not have reached
  /// the disk), or this run saves nothing because the file on disk could not be read. The
  /// parents' corner shows it.
  static bool CouldNotSave();
  /// Why the profile could not be saved, in one line (empty while it is saved).
  static const std::string& SaveProblem();
  /// Locks the 40 jigsaw flags in memory and deletes the save file.
  static void DataErase();
  /// The parents' corner's "erase progress": keeps the save file as the one dated backup
  /// beside it ("UserInfo<game>.backup-<date>.binary", replacing an older one), then DataErase,
  /// the win records cleared too, the language and the mute kept, and the profile saved again.
  /// False, with nothing erased, when the backup could not be written.
  static bool EraseProgress();
  /// The language code for the system language (or --locale).
  static std::string GetUserLanguage();
  /// Switches the profile's language; an unknown code logs "Not found!" and changes nothing.
  static void ChangeLanguage(const std::string& leng);
  /// Records a win of the scene `level`; returns the updated record.
  static Score* ScoreLevel(int score, const std::string& level);
  /// The win record of a scene, or nullptr.
  static Score* GetScoreLevel(const std::string& level);
  /// Raises OnAddItem(id) and answers true.
  static bool AddItem(int id);
  /// Writes the profile to the log in four lines.
  static void PrintUserInfo();

  /// The language code for a locale name such as "ca_ES", "pt-BR" or "ja".
  static std::string LanguageForLocale(std::string_view locale);
  /// The save file of this run.
  static std::filesystem::path SavePath();
  /// Back to the state before start-up: a default profile, not READY, no subscribers.
  static void Reset();

 private:
  static void KeepDamaged(const std::filesystem::path& file, const std::string& why);
  static void KeepUnreadable(const std::filesystem::path& file, const std::string& why);
  static void StartFresh();
  static void RetryWhenQuitting();
  /// This run saves nothing: the profile on disk could not be read, or not moved aside.
  static inline bool saveOff_ = false;
  /// The last save did not reach the disk safely; the next one tries again.
  static inline bool unsaved_ = false;
  static inline std::string saveProblem_;
};
