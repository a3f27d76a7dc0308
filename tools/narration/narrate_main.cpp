// qv_narrate ESPEAK LANGUAGE VOICE RATE PITCH TEXTFILE OUTDIR MANIFEST
// Speaks every clip of one language file into OUTDIR/<clip>.wav. The manifest remembers what each
// file was spoken from, so only changed sentences are spoken again; clips no longer in the file are
// removed, since the game loads every clip of the folder.
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "tools/audio/Wav.h"
#include "tools/narration/NarrationFile.h"
#include "tools/narration/Speaker.h"

namespace fs = std::filesystem;
using namespace qv::tools;

namespace {

std::map<std::string, std::string> readManifest(const fs::path& path) {
  std::map<std::string, std::string> entries;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const auto tab = line.find('\t');
    if (tab != std::string::npos) entries[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return entries;
}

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
  Voice voice{argv[1], argv[3]};
  const std::string language = argv[2];
  if (!parseInt(argv[4], 80, 450, voice.rate) || !parseInt(argv[5], 0, 99, voice.pitch)) {
    std::fprintf(stderr, "narration %s: rate must be 80 to 450 and pitch 0 to 99\n", language.c_str());
    return 2;
  }
  const fs::path outDir = argv[7];
  const fs::path manifestPath = argv[8];

  const auto file = readNarration(argv[6], language);
  for (const auto& e : file.errors) std::fprintf(stderr, "narration %s: %s\n", language.c_str(), e.c_str());
  if (!file.errors.empty()) return 1;

  if (const auto bad = checkVoice(voice); !bad.empty()) {
    std::fprintf(stderr, "narration %s: %s\n", language.c_str(), bad.c_str());
    return 1;
  }

  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (ec) {
    std::fprintf(stderr, "narration %s: cannot create %s\n", language.c_str(), outDir.string().c_str());
    return 1;
  }
  const auto previous = readManifest(manifestPath);
  // Bump the first word when the way clips are made changes, so every clip is made again.
  const std::string how = "v2 " + voice.name + " " + std::to_string(voice.rate) + " " + std::to_string(voice.pitch) + "\t";

  std::ostringstream manifest;
  std::set<std::string> wanted;
  int spoken = 0;
  for (const auto& clip : file.clips) {
    const auto wav = outDir / (clip.name + ".wav");
    const std::string entry = how + clip.text;
    wanted.insert(wav.filename().string());
    const auto old = previous.find(clip.name);
    if (old != previous.end() && old->second == entry && fs::exists(wav)) {
      manifest << clip.name << '\t' << entry << '\n';
      continue;
    }
    auto raw = wav;
    raw += ".spoken";
    std::string error = speak(voice, clip.text, raw);
    if (error.empty()) {
      // espeak-ng pads its speech with silence; trimmed, a clip's length is the time it speaks.
      int rate = 0;
      const auto samples = readWavSamples(raw, rate, error);
      std::optional<WavInfo> info;
      if (samples) {
        const auto trimmed = trimSilence(*samples, rate);
        if (!writeWav(wav, trimmed, rate)) error = "cannot be written";
        else if ((info = readWavInfo(wav, error))) error = checkGameFormat(*info);
      }
      if (!error.empty()) error = "the spoken file " + error;
    }
    fs::remove(raw, ec);
    if (!error.empty()) {
      fs::remove(wav, ec);
      std::fprintf(stderr, "narration %s: clip '%s' (%s:%d): %s\n", language.c_str(), clip.name.c_str(), argv[6],
                   clip.line, error.c_str());
      return 1;
    }
    manifest << clip.name << '\t' << entry << '\n';
    ++spoken;
  }

  int removed = 0;
  for (const auto& e : fs::directory_iterator(outDir, ec))
    if (e.is_regular_file() && !wanted.count(e.path().filename().string())) {
      fs::remove(e.path(), ec);
      ++removed;
    }

  std::ofstream out(manifestPath, std::ios::trunc);
  out << manifest.str();
  if (!out) {
    std::fprintf(stderr, "narration %s: cannot write %s\n", language.c_str(), manifestPath.string().c_str());
    return 1;
  }
  std::printf("narration %s: %zu clips with voice %s (%d spoken, %d removed)\n", language.c_str(),
              file.clips.size(), voice.name.c_str(), spoken, removed);
  return 0;
}
