#pragma once
// What a parent sets in the parents' corner and the profile has no field for: the volumes of the
// music, the effects and the voices, and the menu style. A small JSON file beside the profile
// keeps them, replaced atomically; a damaged file is kept aside and the defaults are used.
#include <filesystem>
#include <string>

#include "core/MenuStyle.h"

struct ParentSettings {
  /// Volumes from 0 to 1, under the sound manager's global volume.
  float music = 1, effects = 1, voices = 1;
  MenuStyle menuStyle = MenuStyle::Side;

  bool operator==(const ParentSettings&) const = default;

  /// The settings of this run (loaded by Load, changed by the parents' corner).
  static ParentSettings& current();
  /// "Settings.json" in the profile's folder.
  static std::filesystem::path PathBesideProfile();
  /// Reads the file into current(); no file gives the defaults, a damaged one is renamed
  /// "Settings.damaged-<date>.json" and gives the defaults too.
  static void Load(const std::filesystem::path& file);
  /// Writes current() to the file atomically; false (and a log line) when the old file stays.
  static bool Save(const std::filesystem::path& file);
};
