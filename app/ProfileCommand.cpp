/*
 * Prints a saved profile, either as JSON or as readable lines, without starting the game.
 * profileCommand reads its arguments, settles on one file, has it decoded and writes the result to
 * `out`, while complaints go to `err`. The exit code is 0 when the profile was printed, 1 when the
 * file gave no user and 2 when the arguments were wrong.
 */
#include "app/ProfileCommand.h"

#include <nlohmann/json.hpp>

#include <ostream>

#include "core/ProfileFile.h"
#include "engine/io/Printable.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace app {
namespace {

// An absent text becomes null, which keeps it distinct from an empty string.
nlohmann::ordered_json text(const User::Text& s) { return s ? nlohmann::ordered_json(*s) : nlohmann::ordered_json(nullptr); }

// The ordered JSON type keeps the keys in the order they are assigned here, so moving a line
// changes the output.
nlohmann::ordered_json toJson(const User& u) {
  using J = nlohmann::ordered_json;
  J j;
  j["Name"] = text(u.Name);
  j["Language"] = text(u.Language);
  j["Money"] = u.Money;
  // Set to null first so that the key appears even without a list: a missing list prints null, an
  // empty one prints [].
  j["UnlockedGames"] = nullptr;
  if (u.UnlockedGames) {
    j["UnlockedGames"] = J::array();
    for (const auto& g : *u.UnlockedGames) j["UnlockedGames"].push_back(text(g));
  }
  j["Scores"] = nullptr;
  if (u.Scores) {
    j["Scores"] = J::array();
    for (const auto& s : *u.Scores) {
      if (!s) {
        // An empty slot stays in the array as null, so later scores keep their positions.
        j["Scores"].push_back(nullptr);
        continue;
      }
      J o;
      o["level"] = text(s->level);
      o["score"] = s->score;
      o["counter"] = s->counter;
      j["Scores"].push_back(std::move(o));
    }
  }
  j["puzzleLock"] = nullptr;
  if (u.puzzleLock) {
    j["puzzleLock"] = J::array();
    for (bool f : *u.puzzleLock) j["puzzleLock"].push_back(f);
  }
  j["FirstTime"] = u.FirstTime;
  j["Muted"] = u.Muted;
  return j;
}

const char* kUsage = "usage: quorvalen profile show [--json] [--data-dir DIR] [FILE]";

// One line on stderr: what was wrong, then the usage.
int refuse(std::ostream& err, const std::string& what) {
  err << "quorvalen profile: " << what << " (" << kUsage << ")\n";
  return 2;
}

std::string quoted(const std::string& s) {
  std::string q(1, '\'');
  q += eng::io::printable(s);
  q += '\'';
  return q;
}

}  // namespace

int profileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return refuse(err, "a command is needed: show");
  if (args[0] != "show") return refuse(err, "unknown command " + quoted(args[0]));
  bool json = false;
  std::string folder;
  std::string file;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--json") {
      json = true;
    } else if (a == "--data-dir") {
      if (i + 1 >= args.size()) return refuse(err, "--data-dir needs a folder");
      folder = args[++i];
      if (folder.empty()) return refuse(err, "--data-dir needs a folder, not an empty name");
    } else if (a.rfind("--", 0) == 0 || !file.empty()) {
      // Only one FILE is accepted, so a second one ends up here, as does an unknown option.
      return refuse(err, "unexpected argument " + quoted(a));
    } else if (a.empty()) {
      // An empty `file` stands for "none given" below, so an empty name must not get through.
      return refuse(err, "the profile file has an empty name");
    } else {
      file = a;
    }
  }
  // A FILE on the command line wins; --data-dir only matters when there is none.
  if (file.empty()) {
    if (folder.empty()) folder = eng::HeadlessPlatform().defaultDataFolder();
    file = core::profile::pathIn(folder).string();
  }
  core::profile::Decoded d = core::profile::readFile(file);
  if (!d.user) {
    err << "quorvalen profile: " << eng::io::printable(file) << ": " << eng::io::printable(d.error) << "\n";
    return 1;
  }
  if (json) {
    // With the replace handler, invalid UTF-8 in the save becomes replacement characters; the
    // default handler would throw.
    out << toJson(*d.user).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  } else {
    for (const auto& line : core::profile::infoLines(*d.user)) out << line << "\n";
  }
  return 0;
}

}  // namespace app
