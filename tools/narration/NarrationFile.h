#pragma once
// A language's narration text: one clip per line, the clip name, a tab, then the sentence.
// Blank lines and lines starting with '#' are ignored, so a file can be grouped and commented.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv::tools {

/// One spoken line of a language file.
struct NarrationClip {
  std::string name;
  std::string text;
  int line = 0;
};

/// A parsed language file and whatever was wrong with it, one message per fault.
struct NarrationFile {
  std::string language;
  std::vector<NarrationClip> clips;
  std::vector<std::string> errors;
  std::vector<std::string> brokenNames;  // clips whose line is faulty (empty, unreadable)
};

/// True when a clip name is safe as a file name: letters, digits and _ - & ' only.
bool validClipName(std::string_view name);

/// Parses the text of one language file; `source` names it in the error messages.
NarrationFile parseNarration(std::string_view text, std::string language, const std::string& source);

/// Reads and parses assets/narration/<language>.txt style files.
NarrationFile readNarration(const std::filesystem::path& path, std::string language);

}  // namespace qv::tools
