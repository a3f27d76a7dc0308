#pragma once
// The game playing itself from the first scene, as a child would, through pointer input only:
// it waits out the splash, taps play in the lobby, picks a chapter (its story button once the
// chapter is complete), presses play on each transition screen, lets each game's bot play,
// and taps continue on the end pop-up. After a chapter's closing scene it picks the next
// chapter, going back from the sub-menu with the menu's back button if the story ended there.
// It is over once the story comes back to a menu after the last chapter it plays, or because
// the next scene is not built yet; as the demo it starts again from the first chapter.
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
  /// The chapter whose story is played (the one being played, once under way).
  int chapter = 0;
  /// How many chapters, from `chapter` on, are played one after the other.
  int chapters = 1;
  /// After the last of them, start again from chapter 0 and never finish (the demo in a window).
  bool loop = false;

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
  /// The story of one chapter is back in a menu: go on with the next chapter or finish.
  void chapterOver(eng::Scene& scene);
  void finish(int code, const std::string& why);

  eng::Engine& engine_;
  std::optional<int> result_;
  std::string scene_;         // active scene last frame
  double sceneSince_ = 0;     // game time when it became active
  double nextAction_ = 0;     // no new tap before this game time
  eng::Ref<eng::Scene> sceneObject_;  // the active scene last frame (a reload is a new scene)
  bool chosen_ = false;       // the chapter has been chosen: the next menu ends its story
  bool chapterClosed_ = false;  // the chapter's closing scene has been played
  int chaptersPlayed_ = 0;    // chapters whose story has come back to a menu
  std::string reason_;        // why the story will come back to a menu, when known
  int releaseIn_ = -1;        // frames until the pending release
  eng::Vec2 pressedAt_;
  bool botStarted_ = false;
};

}  // namespace game
