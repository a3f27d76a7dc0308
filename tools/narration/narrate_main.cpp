// qv_narrate ESPEAK LANGUAGE VOICE RATE PITCH TEXTFILE OUTDIR MANIFEST
// Speaks every clip of one language file into OUTDIR/<clip>.ogg (see Narrate.h).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/narration/Narrate.h"

namespace {
// Takes a whole number from lo to hi with nothing after its digits, so "80x" is refused. A number
// too large for long comes back from strtol as the limit of long, which the range check then turns
// away. On failure out keeps its old value.
bool parseInt(const char* s, int lo, int hi, int& out) {
  char* end = nullptr;
  const long v = std::strtol(s, &end, 10);
  if (!end || *end || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 9) {
    std::fprintf(stderr, "usage: qv_narrate ESPEAK LANGUAGE VOICE RATE PITCH TEXTFILE OUTDIR MANIFEST\n");
    return 2;
  }
  qv::tools::Voice voice{argv[1], argv[3]};
  const std::string language = argv[2];
  if (!parseInt(argv[4], 80, 450, voice.rate) || !parseInt(argv[5], 0, 99, voice.pitch)) {
    std::fprintf(stderr, "narration %s: rate must be 80 to 450 and pitch 0 to 99\n", language.c_str());
    return 2;
  }
  const auto r = qv::tools::narrateLanguage(voice, language, argv[6], argv[7], argv[8]);
  // Each fault gets its own line before the program ends with status 1. Status 2 is kept for a
  // wrong call, so a build script can tell the two apart.
  for (const auto& e : r.errors) std::fprintf(stderr, "narration %s: %s\n", language.c_str(), e.c_str());
  if (!r.errors.empty()) return 1;
  std::printf("narration %s: %d clips with voice %s (%d spoken, %d removed)\n", language.c_str(), r.clips,
              voice.name.c_str(), r.spoken, r.removed);
  return 0;
}
