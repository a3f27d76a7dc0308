#pragma once
// How a game's own bot reports a run of one scene (--scene NAME --autoplay): it claims the run
// when it starts, and finishes it won or not, which ends the run. The launcher turns the
// outcome into the exit code. The story from the first scene is driven by game::Autoplay.
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

class BotRun : public eng::Service {
 public:
  explicit BotRun(eng::Engine& engine) : engine_(engine) {}

  /// A bot plays this run.
  void claim(std::string who) { player_ = std::move(who); }
  const std::string& player() const { return player_; }
  /// Ends the run: won when the bot played the game to its win and went on.
  void finish(bool won, const std::string& why) {
    if (result_) return;
    result_ = won;
    if (won) eng::log::info("Bot run: {}: {}", player_, why);
    else eng::log::error("Bot run: {}: {}", player_, why);
    engine_.quit();
  }
  std::optional<bool> result() const { return result_; }

 private:
  eng::Engine& engine_;
  std::string player_;
  std::optional<bool> result_;
};

}  // namespace game
