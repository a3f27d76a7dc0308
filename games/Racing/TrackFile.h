#pragma once
// The racing quiz's content: how the truck runs and the sums are drawn, and the race tracks
// with their markers and their scenery, read from a text file checked line by line (format in
// assets/levels/Racing/README.md).
#include <string>
#include <string_view>
#include <vector>

namespace Racing {

/// How the race runs.
struct Tuning {
  float playerSpeed = 1;       ///< cruising, world units a second
  float boostSpeed = 5;        ///< during a boost
  float boostDuration = 1;     ///< seconds of boost each right answer adds
  float fadeTimer = 0.6f;      ///< seconds the answer boxes take to fade at the finish
  int minValue = 2, maxValue = 5;  ///< the sums lie in [minValue, maxValue]
};

/// A race: its scenery and where its markers stand, in world units from the start.
struct Track {
  std::string name;
  std::string scenery;  ///< the layers are the sprites racing/<scenery>_far and racing/<scenery>_near
  float floor = 0;      ///< past it, questions have three boxes
  float drag = 0;       ///< past it, four
  float finish = 0;     ///< the finish line
};

struct TrackFile {
  Tuning tuning;
  std::vector<Track> tracks;
};

/// The bounds a track keeps: room before the first marker, between markers, and a finish in reach.
inline constexpr float kFirstMarker = 6, kMarkerGap = 6, kLongestTrack = 150;

/// Reads the content file; what is broken is left out with one log line naming file, line and field.
TrackFile loadTracks(std::string_view file = "levels/Racing/tracks.txt");
/// The same from text already read (`file` names it in the log).
TrackFile parseTracks(std::string_view text, std::string_view file);

}  // namespace Racing
