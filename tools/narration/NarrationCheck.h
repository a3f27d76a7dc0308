#pragma once
// The check that every language speaks the same set of clips, except the clips that belong to
// some languages only (a letter of an alphabet only they show), named by scope rules.
#include <string>
#include <string_view>
#include <vector>

#include "tools/narration/NarrationFile.h"

namespace qv::tools {

/// Clips whose names start with `prefix` are spoken in exactly these languages.
struct ClipScope {
  std::string prefix;
  std::vector<std::string> languages;
};

/// Parses scope rules, one a line: a clip-name prefix, then the language codes that speak the
/// clips starting with it; blank lines and lines starting with '#' are skipped. Faults, naming
/// `source` and the line, go to `errors`.
std::vector<ClipScope> parseScopes(std::string_view text, const std::string& source, std::vector<std::string>& errors);

/// Every fault of the files: their own errors, then each clip missing from a language that
/// should speak it (all languages, or those of the longest scope prefix the name starts with),
/// and each scoped clip spoken outside its scope. Empty when the set is complete.
std::vector<std::string> checkNarrationSets(const std::vector<NarrationFile>& languages,
                                            const std::vector<ClipScope>& scopes = {});

}  // namespace qv::tools
