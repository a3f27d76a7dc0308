#pragma once
// The fire station game: a tangle of three hoses hangs from three numbered water pipes, and one
// hose ends in a nozzle. The child follows that hose back with the eyes and taps its pipe. The
// chosen tube fills with water; the right one makes the water gush from the nozzle and the next
// tangle comes; a wrong one shows that its end is closed, and the child tries again. After
// `iterations` tangles the game is won.
#include <array>
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "games/FireStation/HoseSprite.h"

class Hand;

namespace eng {
class Object;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace eng

namespace FireStation {

class Tube;

class Controller : public Level {
 public:
  /// Seconds the wrong tube stays full before the error sound, and the water runs from the
  /// nozzle before the next tangle; the first right choice's spray starts this long after.
  static constexpr float kWrongWait = 1.2f, kSprayDelay = 0.3f, kSprayTime = 2.f;

  SoundClip waterPipesEffect;
  eng::Ref<eng::Object> pipe1, pipe2, pipe3;
  std::vector<HoseSprite> correctHose;
  int iterationsDone = 0;
  bool canSelect = false;
  eng::Color water = eng::Color::rgb(0x4FB3F6);
  float colorLerpTime = 0.8f;
  int activeHose = -1;
  eng::Ref<Hand> hand;
  SoundClip hoseBubbles;
  eng::Template transition;

  /// Brax beside the pipes: cheers at a right pipe, shakes his head at a wrong one, talks
  /// while the instruction is said.
  eng::Ref<eng::SkeletonAnimation> brax;
  /// One drop a tangle across the top, filled as each tangle is solved.
  std::vector<eng::Ref<eng::SpriteRenderer>> drops;
  std::string dropEmpty = "firestation/drop_empty", dropFull = "firestation/drop_full";
  /// The pipes' numbers (a canvas of labels over the plates); put away when the pop-up comes.
  eng::Ref<eng::Object> numbers;
  /// Said when pipe 1, 2 or 3 is chosen, and when a chosen tube turns out closed.
  std::array<std::string, 3> pipeNarration = {"FireStation_Pipe1", "FireStation_Pipe2", "FireStation_Pipe3"};
  std::string closedNarration = "FireStation_Closed";

  /// A pipe (1 to 3) was chosen: its tube fills and is judged.
  void SelectPipe(int pipe);
  /// The pipe object of an id, or null.
  eng::Object* PipeObject(int pipe) const;
  /// The tangle on show, or null.
  const HoseSprite* ShownHose() const;
  /// The tube from the pipe in the tangle on show, or null.
  Tube* ShownTube(int pipe) const;

 protected:
  void awake() override;
  void onDestroy() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Update2() override;
  void End2() override;
  void Restart2() override;

 private:
  void ChangeHoseSprite();
  void HideHose(int i);
  void React(const char* animation);
  eng::Routine HandRoutine();
  eng::Routine ColorHose(eng::Ref<Tube> tube, int pipe);
  eng::Routine WaterHose(int i);
  eng::Routine GrowIn(eng::Ref<eng::Object> picture);
  eng::Routine Talk(float seconds);
  bool warnedRepeat_ = false;
};

}  // namespace FireStation
