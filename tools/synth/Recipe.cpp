/*
 * Turns the text of a recipe into voices with timed notes, gathering faults line by line instead
 * of stopping at the first. parseRecipe strips comments, then hands voice lines to parseVoice and
 * note lines to parseNotes, which adds to a voice already stored, so a voice must be defined above
 * its notes. Each voice keeps a beat cursor that carries on from one note line to the next. The
 * checks on the recipe as a whole run last, and only when no line had a fault.
 */
#include "tools/synth/Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace qv::tools {
namespace {

std::vector<std::string> words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// The whole text has to be used up, so "1.5x" fails. from_chars also reads "inf" and "nan", which
// is why the finite test is needed.
bool number(std::string_view s, double& out) {
  if (s.empty()) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc{} && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// A pitch: a note name (A4, C#5) or a frequency with "hz" (440hz).
bool pitch(std::string_view s, double& hz) {
  // "440hz" gives 440. A bare "hz" is too short for this branch and fails as a note name instead.
  if (s.size() > 2 && s.substr(s.size() - 2) == "hz") return number(s.substr(0, s.size() - 2), hz) && hz > 0;
  hz = noteHz(s);
  return hz > 0;
}

bool parseWave(std::string_view s, Wave& w) {
  if (s == "sine") w = Wave::Sine;
  else if (s == "triangle") w = Wave::Triangle;
  else if (s == "square") w = Wave::Square;
  else if (s == "saw") w = Wave::Saw;
  else if (s == "noise") w = Wave::Noise;
  else return false;
  return true;
}

// voice NAME WAVE [vol V] [env A D S R] [gate G] [lowpass HZ] [vibrato HZ SEMITONES]
std::string parseVoice(const std::vector<std::string>& w, VoiceSpec& v) {
  if (w.size() < 3) return "a voice needs a name and a wave";
  v.name = w[1];
  if (!parseWave(w[2], v.wave)) return "unknown wave '" + w[2] + "' (sine, triangle, square, saw, noise)";
  for (std::size_t i = 3; i < w.size();) {
    const auto& key = w[i];
    // A key that is not known counts as taking one value here and is refused at the end of the
    // chain below.
    const std::size_t n = key == "env" ? 4 : key == "vibrato" ? 2 : 1;
    // Keeps the reads of w[i + 1 + k] in range: "voice a sine env 1 2 3" has 7 words, i is 3 and n
    // is 4, so 3 + 4 reaches the end and is refused.
    if (i + n >= w.size()) return "'" + key + "' needs " + std::to_string(n) + " value(s)";
    double vals[4] = {};
    for (std::size_t k = 0; k < n; ++k)
      if (!number(w[i + 1 + k], vals[k]) || vals[k] < 0) return "'" + key + "' takes numbers of 0 or more";
    if (key == "vol") v.volume = vals[0];
    else if (key == "env") {
      v.attack = vals[0];
      v.decay = vals[1];
      v.sustain = vals[2];
      v.release = vals[3];
      // The level is already stored when it is refused, which does no harm because the caller
      // drops a voice that came with an error.
      if (v.sustain > 1) return "the sustain level of 'env' lies between 0 and 1";
    } else if (key == "gate") {
      if (vals[0] <= 0 || vals[0] > 1) return "'gate' lies above 0 and up to 1";
      v.gate = vals[0];
    } else if (key == "lowpass") v.lowpassHz = vals[0];
    else if (key == "vibrato") {
      v.vibratoHz = vals[0];
      v.vibratoDepth = vals[1];
    } else return "unknown voice setting '" + key + "'";
    i += n + 1;
  }
  return {};
}

// NAME: token... where a token is PITCH[~PITCH][+PITCH...]:BEATS[!VELOCITY], "-:BEATS" a rest,
// and "@BEAT" moves the part's cursor.
std::string parseNotes(std::string_view body, VoiceSpec& v) {
  for (const auto& tok : words(body)) {
    if (tok[0] == '@') {
      double at = 0;
      if (!number(std::string_view(tok).substr(1), at) || at < 0) return "bad position '" + tok + "'";
      v.cursorBeat = at;
      continue;
    }
    std::string_view t = tok;
    double velocity = 1;
    // The loudness is cut off first, so that what follows the last ':' is the length alone:
    // "C4:1!0.5" becomes velocity 0.5 and "C4:1".
    if (const auto bang = t.find('!'); bang != std::string_view::npos) {
      if (!number(t.substr(bang + 1), velocity) || velocity < 0 || velocity > 4)
        return "bad loudness in '" + tok + "'";
      t = t.substr(0, bang);
    }
    const auto colon = t.rfind(':');
    double beats = 0;
    if (colon == std::string_view::npos || !number(t.substr(colon + 1), beats) || beats <= 0)
      return "'" + tok + "' needs a length in beats, as in C4:1";
    const auto pitches = t.substr(0, colon);
    // A rest adds no note but still moves the cursor below.
    if (pitches != "-") {
      std::string_view rest = pitches;
      // Each pitch of a chord becomes a note of its own with the same start and length. With the
      // cursor at 0, "C4+E4~G4:2" adds a steady C4 and a glide from E4 to G4, both at beat 0 for 2
      // beats, and only then does the cursor move to 2.
      while (!rest.empty()) {
        const auto plus = rest.find('+');
        const auto one = rest.substr(0, plus);
        rest = plus == std::string_view::npos ? std::string_view{} : rest.substr(plus + 1);
        Note n{v.cursorBeat, beats, 0, 0, velocity};
        const auto tilde = one.find('~');
        if (!pitch(one.substr(0, tilde), n.fromHz)) return "unknown pitch in '" + tok + "'";
        n.toHz = n.fromHz;
        if (tilde != std::string_view::npos && !pitch(one.substr(tilde + 1), n.toHz))
          return "unknown pitch in '" + tok + "'";
        v.notes.push_back(n);
      }
    }
    v.cursorBeat += beats;
  }
  return {};
}

}  // namespace

// Counts semitones as MIDI does, where A4 is 69 and 440 Hz. C5 gives 12 * 6 + 0 = 72, three
// semitones higher, or about 523.25 Hz. Flats and sharps may cross the octave: Cb4 is 59, the same
// as B3.
double noteHz(std::string_view s) {
  static constexpr int steps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return 0;
  int semitone = steps[s[0] - 'A'];
  std::size_t i = 1;
  if (s[i] == '#') ++semitone, ++i;
  else if (s[i] == 'b') --semitone, ++i;
  // Exactly one octave digit must be left. The length is tested first, so "C#" is refused before
  // s[i] could read past its end.
  if (i + 1 != s.size() || s[i] < '0' || s[i] > '8') return 0;
  const int octave = s[i] - '0';
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

RecipeResult parseRecipe(std::string_view text) {
  RecipeResult result;
  auto& r = result.recipe;
  int lineNo = 0;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    ++lineNo;
    // A comment starts at a '#' that begins a word, so sharps such as F#5 stay notes.
    for (std::size_t i = 0; i < line.size(); ++i)
      if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
        line.erase(i);
        break;
      }
    const auto w = words(line);
    if (w.empty()) continue;
    const auto fail = [&](const std::string& what) {
      result.errors.push_back("line " + std::to_string(lineNo) + ": " + what);
    };
    const auto& key = w[0];
    double value = 0;
    if (key.back() == ':') {
      // "name*N:" plays the notes of the line N times.
      auto name = key.substr(0, key.size() - 1);
      double repeat = 1;
      // "lead*4:" leaves the name "lead" and a repeat of 4. Fractions such as 2.5 are refused,
      // since the count is cast to int further down.
      if (const auto star = name.find('*'); star != std::string::npos) {
        if (!number(std::string_view(name).substr(star + 1), repeat) || repeat < 1 || repeat > 1000 ||
            repeat != std::floor(repeat)) {
          fail("bad repeat count in '" + key + "'");
          continue;
        }
        name.erase(star);
      }
      // Points into r.voices, so it holds only until a voice is added. It is looked up afresh for
      // each line of notes.
      VoiceSpec* voice = nullptr;
      for (auto& v : r.voices)
        if (v.name == name) voice = &v;
      if (!voice) {
        fail("notes for unknown voice '" + name + "'");
        continue;
      }
      const auto colon = line.find(':');
      // Each round starts where the last one left the cursor, so the phrase plays end to end. An
      // '@' in the line sets the same beat in every round: "a*2: @0 C4:1" puts two notes at beat
      // 0. The break keeps one bad token from being reported once per round.
      for (int k = 0; k < static_cast<int>(repeat); ++k)
        if (auto e = parseNotes(std::string_view(line).substr(colon + 1), *voice); !e.empty()) {
          fail(e);
          break;
        }
    } else if (key == "voice") {
      VoiceSpec v;
      if (auto e = parseVoice(w, v); !e.empty()) fail(e);
      else {
        bool clash = false;
        for (const auto& o : r.voices) clash = clash || o.name == v.name;
        if (clash) fail("voice '" + v.name + "' is defined twice");
        else r.voices.push_back(v);
      }
    } else if (w.size() != 2) {
      fail("'" + key + "' takes one value");
    } else if (key == "loop") {
      if (w[1] != "yes" && w[1] != "no") fail("'loop' is yes or no");
      r.loop = w[1] == "yes";
    } else if (!number(w[1], value)) {
      fail("'" + key + "' takes a number");
    } else if (key == "rate") {
      if (value != 22050 && value != 44100) fail("'rate' is 22050 or 44100");
      r.sampleRate = static_cast<int>(value);
    } else if (key == "tempo") {
      // fail only records the fault and the value is stored all the same, so a recipe may be used
      // only when errors is empty.
      if (value < 20 || value > 600) fail("'tempo' lies between 20 and 600 beats a minute");
      r.tempo = value;
    } else if (key == "peak") {
      if (value <= 0 || value > 1) fail("'peak' lies above 0 and up to 1");
      r.peak = value;
    } else if (key == "length") {
      if (value <= 0) fail("'length' is a number of beats above 0");
      r.lengthBeats = value;
    } else {
      fail("unknown setting '" + key + "'");
    }
  }
  // Asked only of a recipe without faults, as a refused line of notes could otherwise bring this
  // second message with it.
  bool anyNote = false;
  for (const auto& v : r.voices) anyNote = anyNote || !v.notes.empty();
  if (result.errors.empty() && !anyNote) result.errors.push_back("the recipe plays no note");
  // A loop whose parts differ in length drifts out of step on every round, so each part must fill it.
  if (result.errors.empty() && r.loop) {
    // The loop ends at the given length or the furthest cursor, whichever is later. With no length
    // set and parts ending at beats 8 and 6, the second is reported. The small tolerance allows
    // for lengths such as 0.1, whose sums are not exact in binary.
    double end = r.lengthBeats;
    for (const auto& v : r.voices) end = std::max(end, v.cursorBeat);
    for (const auto& v : r.voices)
      if (!v.notes.empty() && std::abs(v.cursorBeat - end) > 1e-9) {
        std::ostringstream msg;
        msg << "voice '" << v.name << "' ends at beat " << v.cursorBeat << " but the loop lasts " << end << " beats";
        result.errors.push_back(msg.str());
      }
  }
  return result;
}

}  // namespace qv::tools
