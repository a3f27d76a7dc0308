#pragma once
// The save file of the player profile: a User as an MS-NRBF object graph, laid out as the .NET
// binary formatter lays out the same classes, and written so that a crash never breaks it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/User.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/nrbf/Graph.h"

namespace core::profile {

/// The code library our User and Score records name.
std::string libraryName();
/// "UserInfo" + the game's name + ".binary".
std::string fileName();
/// The save file under a persistent data folder (in its "Saves" folder).
std::filesystem::path pathIn(const std::filesystem::path& dataFolder);

struct Decoded {
  std::optional<User> user;
  /// When user is empty: the offset and the record that were refused, or the file and why it
  /// could not be read. It may hold names taken from the file: escape it before it is shown.
  std::string error;
  /// The file could not be read at all (not a regular file, no permission, a read error): it
  /// may well hold a good profile, so it is not a damaged one.
  bool unreadable = false;
  /// There was no file.
  bool missing = false;
};

/// The object graph of a profile.
eng::nrbf::Graph toGraph(const User& user);
/// The profile an object graph holds; refuses a root that is not a User or members of other types.
Decoded fromGraph(const eng::nrbf::Graph& graph);
/// The bytes of a save file.
std::vector<std::uint8_t> encode(const User& user);
/// The profile in the bytes of a save file, laid out as the .NET formatter writes it with member
/// types always (as we write it) or only where needed (class records without member types).
Decoded decode(std::span<const std::uint8_t> bytes);
/// The largest save file read; a profile takes a few kilobytes.
inline constexpr std::size_t kLargestFile = 16u << 20;
/// Reads a save file: a regular file (or a link to one) of at most kLargestFile bytes.
Decoded readFile(const std::filesystem::path& path);
/// Replaces a save file atomically, through a symbolic link to its target.
eng::io::AtomicWrite write(const std::filesystem::path& path, const User& user);
/// The same; false (with the reason in error) when the file still holds what it held before.
bool writeFile(const std::filesystem::path& path, const User& user, std::string& error);

/// Makes a well-formed but unusable profile usable: null lists become empty, null win records
/// are dropped, the jigsaw flags are padded or cut to 40, a Language outside the game's
/// languages becomes `fallbackLanguage`, coins outside 0 to Main::MaximumMoney and negative win
/// counters are brought into range. Returns one line per repair made (file text escaped).
std::vector<std::string> repair(User& user, const std::string& fallbackLanguage);

/// The four lines that describe a profile: name, language, coins and win records.
std::vector<std::string> infoLines(const User& user);

}  // namespace core::profile
