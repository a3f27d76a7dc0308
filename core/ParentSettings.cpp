/*
 * Keeps the run's one ParentSettings record and moves it to and from a small JSON file. Loading
 * first puts the defaults in place and replaces them only when the whole text is valid, so a bad
 * file cannot leave half of its values behind. Content that cannot be used is renamed aside, while
 * something that is not a regular file stays where it is. Saving writes whatever the record holds,
 * so Load has to run first or the defaults replace what the parent chose.
 */
#include "core/ParentSettings.h"

#include <fmt/format.h>

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/ManagerUser.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Printable.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Checked against the file's size before reading, so an oversized file is not pulled into memory.
constexpr std::uintmax_t kLargestFile = 64 * 1024;

// parse accepts exactly these two words; a name changed only here would make the next Load treat
// the file as damaged.
const char* styleName(MenuStyle s) { return s == MenuStyle::DropDown ? "drop-down" : "side"; }

/// A volume from the file, or why it cannot be one.
bool readVolume(const json& doc, const char* key, float& into, std::string& why) {
  if (!doc.contains(key)) return true;  // an older file without it keeps the default
  const json& v = doc[key];
  // The type test comes first because get<double>() throws on a value that is not a number. 0 and
  // 1 pass; 1.5 and the string "0.5" are refused.
  if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= 1)) {
    why = fmt::format("\"{}\" is not a volume from 0 to 1", key);
    return false;
  }
  into = v.get<float>();
  return true;
}

/// The settings in a file's text, or why it holds none.
bool parse(const std::string& text, ParentSettings& out, std::string& why) {
  // The false turns exceptions off: bad syntax comes back as a discarded value instead.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    why = "it is not a JSON object";
    return false;
  }
  // Filled apart from out, which stays untouched when a later key is refused.
  ParentSettings s;
  if (!readVolume(doc, "music", s.music, why) || !readVolume(doc, "effects", s.effects, why) ||
      !readVolume(doc, "voices", s.voices, why))
    return false;
  if (doc.contains("menuStyle")) {
    // Comparing with a string is simply false for a number or null, so wrong types end in the last
    // branch too.
    const json& m = doc["menuStyle"];
    if (m == "side") {
      s.menuStyle = MenuStyle::Side;
    } else if (m == "drop-down") {
      s.menuStyle = MenuStyle::DropDown;
    } else {
      why = "\"menuStyle\" is neither \"side\" nor \"drop-down\"";
      return false;
    }
  }
  out = s;
  return true;
}

fs::path damagedName(const fs::path& file) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string base = file.stem().string() + ".damaged-" + stamp;
  fs::path candidate = file.parent_path() / (base + file.extension().string());
  std::error_code ec;
  // Looks for a free name, since a rename would replace an existing file: after the plain stamp
  // come "-2", "-3" and so on, before the extension.
  for (int n = 2; fs::exists(candidate, ec); ++n)
    candidate = file.parent_path() / (base + "-" + std::to_string(n) + file.extension().string());
  return candidate;
}

void keepDamaged(const fs::path& file, const std::string& why) {
  const fs::path kept = damagedName(file);
  std::error_code ec;
  fs::rename(file, kept, ec);
  if (ec)
    eng::log::error("Settings {} cannot be used ({}) nor moved aside ({}); the defaults are used", file.string(),
                    eng::io::printable(why), ec.message());
  else
    eng::log::error("Settings {} cannot be used ({}); kept it as {} and using the defaults", file.string(),
                    eng::io::printable(why), kept.filename().string());
}

}  // namespace

ParentSettings& ParentSettings::current() {
  static ParentSettings s;
  return s;
}

fs::path ParentSettings::PathBesideProfile() { return ManagerUser::SavePath().parent_path() / "Settings.json"; }

void ParentSettings::Load(const fs::path& file) {
  ParentSettings& s = current();
  s = ParentSettings{};
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (!fs::exists(status)) return;
  if (!fs::is_regular_file(status)) {
    eng::log::error("Settings {} is not a file; it is left as it is and the defaults are used", file.string());
    return;
  }
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec || size > kLargestFile) {
    keepDamaged(file, ec ? ec.message() : fmt::format("{} bytes, far more than settings take", size));
    return;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // A file that could not be opened has its fail bit set without the end-of-file bit.
  if (!in && !in.eof()) {
    eng::log::error("Settings {} cannot be read; the defaults are used", file.string());
    return;
  }
  std::string why;
  // s is current() itself; parse assigns it only on success, so the defaults set above remain
  // after a failure.
  if (!parse(text.str(), s, why)) keepDamaged(file, why);
}

bool ParentSettings::Save(const fs::path& file) {
  const ParentSettings& s = current();
  const json doc = {{"music", s.music}, {"effects", s.effects}, {"voices", s.voices}, {"menuStyle", styleName(s.menuStyle)}};
  const std::string text = doc.dump(2) + "\n";
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  const eng::io::AtomicWrite w = eng::io::writeFileAtomically(
      file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  if (!w.written) eng::log::error("Settings not saved to {}: {}", file.string(), w.error);
  // Written counts as saved here, even when the write is not known to be durable.
  return w.written;
}
