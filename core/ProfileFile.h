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
  std::string error;  ///< names the offset and the record when user is empty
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
/// Reads a save file.
Decoded readFile(const std::filesystem::path& path);
/// Replaces a save file atomically; false (with the reason in error) when it could not.
bool writeFile(const std::filesystem::path& path, const User& user, std::string& error);

/// Makes a well-formed but unusable profile usable: null lists become empty, null win records
/// are dropped, the jigsaw flags are padded or cut to 40, a Language outside the game's
/// languages becomes `fallbackLanguage`. Returns one line per repair made.
std::vector<std::string> repair(User& user, const std::string& fallbackLanguage);

/// The four lines that describe a profile: name, language, coins and win records.
std::vector<std::string> infoLines(const User& user);

}  // namespace core::profile
