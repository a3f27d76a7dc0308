// qv_synth RECIPE OUT.wav: renders a sound recipe of assets/sound into a WAV file.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/audio/Wav.h"
#include "tools/synth/Recipe.h"
#include "tools/synth/Synth.h"

int main(int argc, char** argv) {
  // Status 2 means a wrong call, and 1 a recipe or file that failed.
  if (argc != 3) {
    std::fprintf(stderr, "usage: qv_synth RECIPE OUT.wav\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "sound %s: cannot be read\n", argv[1]);
    return 1;
  }
  std::ostringstream text;
  // An empty file leaves text empty, which parseRecipe reports as a recipe that plays no note.
  text << in.rdbuf();
  const auto parsed = qv::tools::parseRecipe(text.str());
  for (const auto& e : parsed.errors) std::fprintf(stderr, "sound %s: %s\n", argv[1], e.c_str());
  // A recipe with faults may be half filled, so nothing is rendered or written from it.
  if (!parsed.errors.empty()) return 1;
  const auto samples = qv::tools::render(parsed.recipe);
  if (!qv::tools::writeWav(argv[2], samples, parsed.recipe.sampleRate)) {
    std::fprintf(stderr, "sound %s: cannot write %s\n", argv[1], argv[2]);
    return 1;
  }
  return 0;
}
