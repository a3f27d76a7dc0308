#pragma once
// Runs espeak-ng for one sentence. The program is started directly, never through a shell, and the
// sentence goes in on standard input, so no text of a language file can change what is run.
#include <filesystem>
#include <string>

namespace qv::tools {

/// How one language is spoken.
struct Voice {
  std::string program;  // path of espeak-ng
  std::string name;     // espeak-ng voice, with an optional +variant
  int rate = 140;       // words per minute
  int pitch = 60;       // 0 to 99
};

/// Empty when espeak-ng has the voice and its variant, otherwise what is wrong. espeak-ng itself
/// quietly falls back to another voice for a name it does not know, so this is asked first.
std::string checkVoice(const Voice& voice);

/// Speaks `text` into a WAV file; empty on success, otherwise what went wrong.
std::string speak(const Voice& voice, const std::string& text, const std::filesystem::path& wav);

}  // namespace qv::tools
