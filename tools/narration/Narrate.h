#pragma once
// Speaks one language file into its folder of clips, remembering in a manifest what each clip was
// spoken from, so a later run speaks only what changed and removes clips no longer in the file.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/narration/Speaker.h"

namespace qv::tools {

/// What a run did; `errors` is empty when it succeeded.
struct NarrateResult {
  int clips = 0;
  int spoken = 0;
  int removed = 0;
  std::vector<std::string> errors;
};

/// Speaks `textFile` (language `language`) with `voice` into `outDir`/<clip>.ogg.
NarrateResult narrateLanguage(const Voice& voice, const std::string& language, const std::filesystem::path& textFile,
                              const std::filesystem::path& outDir, const std::filesystem::path& manifest);

}  // namespace qv::tools
