/*
 * Compares the clip names of several language files and reports names absent where they are due or
 * present where they are not. parseScopes turns rule text into prefixes with their languages, and
 * checkNarrationSets asks scopeOf which rule governs a name. Faults are gathered as messages and
 * the work goes on, so one run can show many of them.
 */
#include "tools/narration/NarrationCheck.h"

#include <algorithm>
#include <map>
#include <set>

namespace qv::tools {
namespace {

/// The rule of the longest prefix the name starts with, or null: spoken in every language.
const ClipScope* scopeOf(const std::string& name, const std::vector<ClipScope>& scopes) {
  // With the prefixes letter_ and letter_n, the name letter_n2 falls under letter_n. The
  // comparison is strict, so of two equal prefixes the earlier rule counts and their languages are
  // not merged. The result points into the caller's vector, which must stay unchanged while it is
  // used.
  const ClipScope* best = nullptr;
  for (const ClipScope& s : scopes)
    if (name.rfind(s.prefix, 0) == 0 && (!best || s.prefix.size() > best->prefix.size())) best = &s;
  return best;
}

std::string joined(const std::vector<std::string>& codes) {
  std::string out;
  for (const auto& c : codes) out += (out.empty() ? "" : " ") + c;
  return out;
}

}  // namespace

std::vector<ClipScope> parseScopes(std::string_view text, const std::string& source, std::vector<std::string>& errors) {
  std::vector<ClipScope> scopes;
  int lineNo = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNo;
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
      std::size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
      if (j > i) words.emplace_back(line.substr(i, j - i));
      i = j;
    }
    // A carriage return was treated as a space above, so a blank line with Windows endings is
    // blank here too. The empty test must come first, as words[0] needs a word.
    if (words.empty() || words[0][0] == '#') continue;
    const std::string where = source + ":" + std::to_string(lineNo) + ": ";
    if (!validClipName(words[0]) || words.size() < 2) {
      errors.push_back(where + "a scope is a clip-name prefix followed by the languages that speak it");
      continue;
    }
    scopes.push_back({words[0], {words.begin() + 1, words.end()}});
  }
  return scopes;
}

std::vector<std::string> checkNarrationSets(const std::vector<NarrationFile>& languages, const std::vector<ClipScope>& scopes) {
  std::vector<std::string> errors;
  // Where each clip is first named, in file order, so messages follow the files.
  std::vector<std::string> order;
  std::map<std::string, std::string> firstSeenIn;
  for (const auto& lang : languages) {
    errors.insert(errors.end(), lang.errors.begin(), lang.errors.end());
    for (const auto& clip : lang.clips)
      if (firstSeenIn.emplace(clip.name, lang.language).second) order.push_back(clip.name);
  }
  // This needs a second pass, because a name due in the first language may turn up only in the
  // last.
  for (const auto& lang : languages) {
    std::set<std::string> names;
    for (const auto& clip : lang.clips) names.insert(clip.name);
    // A clip with a broken line is reported once, as broken, rather than also as missing.
    const std::set<std::string> broken(lang.brokenNames.begin(), lang.brokenNames.end());
    for (const auto& name : order) {
      const ClipScope* scope = scopeOf(name, scopes);
      const bool wanted = !scope || std::find(scope->languages.begin(), scope->languages.end(), lang.language) != scope->languages.end();
      if (wanted && !names.count(name) && !broken.count(name))
        errors.push_back("clip '" + name + "' is missing in language '" + lang.language + "' (it is in '" +
                         firstSeenIn[name] + "')");
      // wanted is false only when a rule was found, so scope is not null here. Under the rule
      // "letter_n es", a letter_n in de is reported, while its absence from de is not.
      if (!wanted && names.count(name))
        errors.push_back("clip '" + name + "' is in language '" + lang.language + "', but its scope '" + scope->prefix +
                         "' is spoken in " + joined(scope->languages) + " only");
    }
  }
  return errors;
}

}  // namespace qv::tools
