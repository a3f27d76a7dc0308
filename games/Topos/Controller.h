#pragma once
// The leak repair: leaks spring from spots on a wall of pipes, whack-a-mole style, and the child
// taps each to plug it; the mixer in the corner throws concrete into every plugged hole. Rubber
// ducks sit on the pipes now and then: they are to be left alone, and go by themselves. Each plug
// brings the next leak a little sooner; `scoretoWin` plugs win. Keld watches, cheers and shrugs.
#include <vector>

#include "components/SpotSpawner.h"
#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class Hand;
class Hormignator;
class ProgressBarUI;

namespace eng {
class Object;
class SkeletonAnimation;
}  // namespace eng

namespace Topos {

class Leak;

class Controller : public Level, public components::SpotSpawner {
 public:
  /// Frames a duck sits on the pipe when left alone.
  static constexpr int kDecoyFrames = 300;
  /// Stars bursting from a plugged leak.
  static constexpr int kPlugStars = 12;

  std::vector<eng::Ref<eng::Object>> topoSpots;
  int activeLeaks = 0;
  int leakScore = 0;
  int spotsUsed = 0;
  SoundClip concreteSplash;
  /// A leak springs.
  SoundClip leakSpurt;
  eng::Ref<Hand> hand;
  bool handActive = false;
  eng::Template transTemplate;
  /// The concrete mixer that fills the plugged holes.
  eng::Ref<Hormignator> mixer;
  eng::Ref<eng::SkeletonAnimation> keld;
  eng::Ref<ProgressBarUI> progressBar;

  /// Opens a leak, or now and then a duck, on an empty spot.
  void SpawnLeak();

  /// A leak has sprung at the spot.
  void LeakSprang(Leak& spot);
  /// The child plugged the leak of the spot.
  void Plugged(Leak& spot);
  /// The child tapped a duck.
  void DuckUpset(Leak& spot);
  /// The child's first tap on a spot: the tutorial hand goes, for good.
  void StopTutorial();

 protected:
  void awake() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Update2() override;
  void Restart2() override;

 private:
  eng::Routine Pulse(eng::Ref<eng::Object> picture);
  eng::Routine TalkAWhile();
  void React(const char* animation);
};

}  // namespace Topos
