/*
 * Reads a language's narration text into clips, keeping every rejected line as a message with its
 * place. readNarration fetches the bytes and parseNarration splits them into lines, which pass the
 * name, sentence, UTF-8 and uniqueness checks in that order. A line gets at most one message, from
 * the first check it fails, and parsing goes on with the next. Faults are returned inside the
 * result, so callers must look at errors before using clips.
 */
#include "tools/narration/NarrationFile.h"

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace qv::tools {
namespace {

std::string_view trim(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// A stray control byte or a broken UTF-8 sequence would reach the speech synthesiser as noise.
bool validUtf8Text(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the sequence length. For 0xC3 0xA9, 0xC3 >> 5 is 6, so
    // n is 2, and 0xA9 >> 6 is 2 as a following byte must be. A following byte in first place
    // gives 0 and is refused.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    // Tab is below 0x20 as well, so a second tab inside a sentence makes the line faulty.
    if (n == 1 && c < 0x20) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    i += n;
  }
  return true;
}

}  // namespace

bool validClipName(std::string_view name) {
  // The length is limited to 100 bytes. parseScopes applies the same rule to its prefixes, so a
  // change here also changes which scope lines are accepted.
  if (name.empty() || name.size() > 100 || name.front() == '-' || name.front() == '\'') return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '&' || c == '\'';
    if (!ok) return false;
  }
  return true;
}

NarrationFile parseNarration(std::string_view text, std::string language, const std::string& source) {
  NarrationFile file;
  file.language = std::move(language);
  // A byte order mark left in place would become part of the first name, or hide a '#' that opens
  // the file.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::set<std::string> seen;
  std::map<std::string, std::string> folded;  // lower-case name to the name first written so
  int lineNo = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (trim(raw).empty() || trim(raw).front() == '#') continue;

    const auto where = source + ":" + std::to_string(lineNo);
    const auto tab = raw.find('\t');
    // Without a tab the whole line is taken as the name: "hello" is then reported as having no
    // sentence, and "hello there" as a bad name because of its space.
    const std::string name(trim(raw.substr(0, tab)));
    const std::string_view sentence = tab == std::string_view::npos ? std::string_view{} : trim(raw.substr(tab + 1));
    if (!validClipName(name)) {
      file.errors.push_back(where + ": clip name '" + name + "' in language '" + file.language +
                            "' may hold only letters, digits and _ - & '");
      continue;
    }
    if (sentence.empty()) {
      file.errors.push_back(where + ": clip '" + name + "' in language '" + file.language + "' has no sentence");
      file.brokenNames.push_back(name);
      continue;
    }
    if (!validUtf8Text(sentence)) {
      file.errors.push_back(where + ": clip '" + name + "' in language '" + file.language +
                            "' is not clean UTF-8 text");
      file.brokenNames.push_back(name);
      continue;
    }
    // A name enters seen only after its sentence has passed, so a good line may follow a broken
    // one of the same name. A repeat is not added to brokenNames, since the first line has already
    // settled that name.
    if (!seen.insert(name).second) {
      file.errors.push_back(where + ": clip '" + name + "' in language '" + file.language + "' is duplicated");
      continue;
    }
    // Names that differ only in case are one file on the file systems of some players' devices.
    std::string lower = name;
    // The name is plain ASCII by now, so lowering it byte by byte is enough.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Exact repeats were caught above, so a clash here is a real difference in case: after "Yes",
    // the name "yes" finds the entry and is refused.
    if (const auto [it, fresh] = folded.emplace(lower, name); !fresh) {
      file.errors.push_back(where + ": clip '" + name + "' in language '" + file.language +
                            "' differs only in case from '" + it->second + "'");
      file.brokenNames.push_back(name);
      continue;
    }
    file.clips.push_back({name, std::string(sentence), lineNo});
  }
  // A file of comments alone counts as a fault; when other errors exist, they already explain the
  // lack of clips.
  if (file.clips.empty() && file.errors.empty())
    file.errors.push_back(source + ": language '" + file.language + "' holds no clips");
  return file;
}

NarrationFile readNarration(const std::filesystem::path& path, std::string language) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    NarrationFile file;
    file.language = language;
    file.errors.push_back(path.string() + ": the narration of language '" + language + "' cannot be read");
    return file;
  }
  std::ostringstream s;
  s << in.rdbuf();
  return parseNarration(s.str(), std::move(language), path.string());
}

}  // namespace qv::tools
