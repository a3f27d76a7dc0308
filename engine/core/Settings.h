#pragma once
// How the game was started: what the command line asked of the engine and the game.
#include <string>

namespace eng {

struct Settings {
  std::string startScene;    ///< go straight to this scene (name or build index) after start-up
  std::string dataFolder;    ///< persistent data folder; empty: the platform's default
  std::string locale;        ///< stands in for the system language when set
  bool developer = false;    ///< developer keys (W wins, S skips the transition) are honoured
  bool autoplay = false;     ///< the game plays itself through its bots
  unsigned seed = 0;
};

}  // namespace eng
