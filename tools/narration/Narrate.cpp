#include "tools/narration/Narrate.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tools/audio/Ogg.h"
#include "tools/audio/Wav.h"
#include "tools/narration/NarrationFile.h"

namespace fs = std::filesystem;

namespace qv::tools {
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

// Speaks one sentence into `clip` (Ogg Vorbis), trimmed of espeak-ng's padding silence; empty, or
// what failed. The clip is checked by reading it back: it must hold exactly the trimmed sound.
std::string speakClip(const Voice& voice, const std::string& text, const fs::path& clip) {
  auto raw = clip;
  raw += ".spoken";
  std::string error = speak(voice, text, raw);
  if (error.empty()) {
    int rate = 0;
    if (const auto samples = readWavSamples(raw, rate, error)) {
      const auto trimmed = trimSilence(*samples, rate);
      if (trimmed.empty()) error = "holds no sound";
      else error = writeOgg(clip, trimmed, rate);
      if (error.empty()) {
        if (const auto info = readOggInfo(clip, error)) {
          error = checkNarrationFormat(*info);
          if (error.empty() && info->frames != trimmed.size()) error = "does not hold the whole sentence";
        }
      }
    }
    if (!error.empty()) error = "the spoken file " + error;
  }
  std::error_code ec;
  fs::remove(raw, ec);
  if (!error.empty()) fs::remove(clip, ec);
  return error;
}

}  // namespace

NarrateResult narrateLanguage(const Voice& voice, const std::string& language, const fs::path& textFile,
                              const fs::path& outDir, const fs::path& manifestPath) {
  NarrateResult result;
  const auto file = readNarration(textFile, language);
  if (!file.errors.empty()) {
    result.errors = file.errors;
    return result;
  }
  if (auto bad = checkVoice(voice); !bad.empty()) {
    result.errors.push_back(bad);
    return result;
  }
  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (ec) {
    result.errors.push_back("cannot create " + outDir.string());
    return result;
  }
  const auto previous = readManifest(manifestPath);
  // The first word changes when the way clips are made changes, so every clip is made again.
  const std::string how =
      "v4 " + voice.name + " " + std::to_string(voice.rate) + " " + std::to_string(voice.pitch) + "\t";

  std::ostringstream manifest;
  std::set<std::string> wanted;
  for (const auto& clip : file.clips) {
    const auto ogg = outDir / (clip.name + ".ogg");
    const std::string entry = how + clip.text;
    wanted.insert(ogg.filename().string());
    const auto old = previous.find(clip.name);
    if (old == previous.end() || old->second != entry || !fs::exists(ogg)) {
      if (auto error = speakClip(voice, clip.text, ogg); !error.empty()) {
        result.errors.push_back("clip '" + clip.name + "' (" + textFile.string() + ":" + std::to_string(clip.line) +
                                "): " + error);
        return result;
      }
      ++result.spoken;
    }
    manifest << clip.name << '\t' << entry << '\n';
  }
  result.clips = static_cast<int>(file.clips.size());

  // The game loads every clip of the folder, so no other sound may stay in it (the WAV clips of
  // older builds included). Only sound files and our own leftovers are ever removed, whatever
  // folder we are pointed at.
  for (const auto& e : fs::directory_iterator(outDir, ec)) {
    const auto ext = e.path().extension();
    const bool ours = ext == ".ogg" || ext == ".wav" || ext == ".part" || ext == ".spoken";
    if (ours && e.is_regular_file() && !wanted.count(e.path().filename().string()) && fs::remove(e.path(), ec))
      ++result.removed;
  }

  std::ofstream out(manifestPath, std::ios::trunc);
  out << manifest.str();
  if (!out) result.errors.push_back("cannot write " + manifestPath.string());
  return result;
}

}  // namespace qv::tools
