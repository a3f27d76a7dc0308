#pragma once
// The bots that play the built games through pointer input, as a child would: the demo of the
// game and the player of --autoplay. Each game's bot registers in registerBots() with one line,
// keyed by its scene name, e.g.
//   Bots::add("Labyrinth", [](eng::Object& host) { host.add<Labyrinth::Bot>(); });
#include <functional>
#include <string>
#include <string_view>

namespace eng {
class Object;
}

namespace game {

/// Puts a game's bot on `host`, an object of the running game scene (it goes with the scene).
using BotFactory = std::function<void(eng::Object& host)>;

class Bots {
 public:
  /// Registers (or replaces) the bot of a scene.
  static void add(std::string scene, BotFactory factory);
  /// The bot of a scene, or null when the scene has none.
  static const BotFactory* find(std::string_view scene);
  /// Forgets every bot (tests).
  static void clear();
};

/// Registers every game's bot; the launcher calls it once for --autoplay.
void registerBots();

}  // namespace game
