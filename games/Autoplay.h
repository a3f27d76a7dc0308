#pragma once
// The game playing itself from the first scene, as a child would, through pointer input only:
// it waits out the splash, taps play in the lobby, picks chapter 0 (its story button once the
// chapter is complete), presses play on each transition screen, lets each game's bot play,
// and taps continue on the end pop-up. It is over once the story comes back to a menu: after
// the chapter's closing scene, or because the next scene is not built yet.
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

class Level;
namespace eng {
class Object;
}

namespace game {

class Autoplay : public eng::Service {
 public:
  /// Game seconds one scene may take before the run counts as stuck.
  static constexpr double kStuckSeconds = 240;
  /// The chapter whose story is played.
  int chapter = 0;

  explicit Autoplay(eng::Engine& engine);
  ~Autoplay() override;

  bool finished() const { return result_.has_value(); }
  /// 0 when the story ran its course, 1 when it got stuck; none while it runs.
  std::optional<int> result() const { return result_; }

 private:
  void frame();
  void inGame(Level& level);
  /// Presses and releases the primary pointer at a screen point over the next frames.
  void tap(eng::Vec2 screen);
  bool tapObject(eng::Object* o);
  void finish(int code, const std::string& why);

  eng::Engine& engine_;
  std::optional<int> result_;
  std::string scene_;         // active scene last frame
  double sceneSince_ = 0;     // game time when it became active
  double nextAction_ = 0;     // no new tap before this game time
  eng::Ref<eng::Scene> sceneObject_;  // the active scene last frame (a reload is a new scene)
  bool chosen_ = false;       // the chapter has been chosen: the next menu ends the story
  std::string reason_;        // why the story will come back to a menu, when known
  int releaseIn_ = -1;        // frames until the pending release
  eng::Vec2 pressedAt_;
  bool botStarted_ = false;
};

}  // namespace game
