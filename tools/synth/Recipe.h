#pragma once
// A sound recipe: a few voices (an oscillator, an envelope, a filter) and the notes each plays.
// The text format is described in assets/sound/README.md.
#include <string>
#include <string_view>
#include <vector>

namespace qv::tools {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One note of a voice: pitches glide from `fromHz` to `toHz`; a chord is several notes at one time.
struct Note {
  double startBeat = 0;
  double beats = 0;
  double fromHz = 0;
  double toHz = 0;
  double velocity = 1;
};

/// An instrument and its part.
struct VoiceSpec {
  std::string name;
  Wave wave = Wave::Sine;
  double volume = 0.5;
  double attack = 0.01, decay = 0.1, sustain = 0.7, release = 0.1;  // seconds, level, seconds
  double gate = 0.9;                  // share of a note's length it is held before the release
  double lowpassHz = 0;               // 0: no filter
  double vibratoHz = 0, vibratoDepth = 0;  // depth in semitones
  std::vector<Note> notes;
  double cursorBeat = 0;  // where the next note of the part starts
};

/// A whole recipe.
struct Recipe {
  int sampleRate = 22050;
  double tempo = 120;     // beats per minute
  bool loop = false;      // the tail wraps round to the start, for seamless looping music
  double peak = 0.8;      // the loudest sample after levelling
  double lengthBeats = 0; // 0: until the last note ends
  std::vector<VoiceSpec> voices;
};

/// A parsed recipe and its faults, each as "line N: what".
struct RecipeResult {
  Recipe recipe;
  std::vector<std::string> errors;
};

/// Parses the text of a recipe.
RecipeResult parseRecipe(std::string_view text);

/// The frequency of a note name such as A4, C#5, Eb3; 0 when it is not one.
double noteHz(std::string_view name);

}  // namespace qv::tools
