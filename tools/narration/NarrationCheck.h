#pragma once
// The check that every language speaks the same set of clips.
#include <string>
#include <vector>

#include "tools/narration/NarrationFile.h"

namespace qv::tools {

/// Every fault of the files: their own errors, then each clip missing from a language that
/// another language has. Empty when the set is complete.
std::vector<std::string> checkNarrationSets(const std::vector<NarrationFile>& languages);

}  // namespace qv::tools
