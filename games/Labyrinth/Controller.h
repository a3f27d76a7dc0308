#pragma once
// The maze game: the child drags a ball with a finger from the start cell to the flag of five
// mazes in a row (the tutorial, then one maze from each pool of rising difficulty). The ball
// hangs on a spring from an anchor that follows the finger, so walls stop it and it slides
// along them. The same controller keeps the editing grid the maze editor works on.
#include <vector>

#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class ProgressBar;

namespace eng {
class Object;
}

namespace Labyrinth {

class Controller : public Level {
 public:
  /// Pull of the finger's spring: oscillation in hertz and damping ratio, and the ball's top speed
  /// in world units per second (a yank of the finger cannot fling it).
  static constexpr float kSpringHertz = 5.f, kSpringDamping = 1.f, kMaxBallSpeed = 18.f;
  /// Depth of the anchor while the finger holds it.
  static constexpr float kAnchorDepth = -8.f;
  /// Distance in the plane under which a ball left by the finger is stopped dead.
  static constexpr float kStopDistance = 0.05f;

  eng::Ref<ProgressBar> progressBar;
  eng::Ref<eng::Object> hand;
  float velocityHand = 150;
  eng::Ref<eng::Object> ball;
  eng::Ref<eng::Object> finishPos;
  eng::Ref<eng::Object> braxAnim;  ///< the cheering character (its skeletal animation plays "ok")
  eng::Ref<eng::Object> springTransform;
  SoundClip siren;
  int conterLab = 0;
  eng::Vec3 initialPos;
  eng::Ref<eng::Object> parent;
  eng::Template TutorialLvl;
  std::vector<eng::Template> easyLevels, mediumLevels, hardLevels, reallyHardLevels;
  eng::Ref<eng::Object> currLevel;
  std::vector<eng::Ref<eng::Object>> walls;
  int rows = 0, colums = 0;
  eng::Template transitionWater;

  /// Builds the current stage's maze and puts the ball, the anchor and the flag on it.
  void SelectLevel();
  /// The ball reached the flag.
  void FinishLab();
  /// Every cell of the editing grid re-picks its shape; the ball goes to the start cell.
  void UpdateLab();
  /// Tells cell (x, y) of the editing grid and its neighbours that it switched.
  void SwapCell(int x, int y);
  /// Space in editing: every cell re-picks its shape and floor cells lose their trigger colliders.
  void FinishLayout();

  /// The pool a stage plays from (stages past 4 stay on the last pool), or null for the tutorial.
  const std::vector<eng::Template>* poolForStage(int stage) const;
  /// True when the tutorial and every pool hold a maze; otherwise logs which do not.
  bool poolsComplete() const;

 protected:
  void awake() override;
  void fixedUpdate() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Update2() override;
  void Restart2() override;

 private:
  eng::Routine NextLevelRoutine();
  eng::Routine MoveObj(eng::Ref<eng::Object> go);
  void PlaceOnMaze();
  void StopBall();
};

}  // namespace Labyrinth
