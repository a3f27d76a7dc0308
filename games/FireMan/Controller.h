#pragma once
// The firefighter: fires break out at the windows of a street, in the tree and on the parked car,
// one after another; the child moves the hose's nozzle with a finger and holds it down to spray,
// and the water shrinks a fire until it is out. A cat on a sill or a nest of chicks sometimes
// sits where a fire could be: they are not to be sprayed. `scoretoWin` fires out win. Brax
// watches from beside his truck, cheers and shakes his head.
#include <string>
#include <vector>

#include "components/SpotSpawner.h"
#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class Hand;
class ManagerSoundSource;
class ProgressBarUI;

namespace eng {
class CircleCollider2D;
class Object;
class ParticleEmitter;
class SkeletonAnimation;
}  // namespace eng

namespace FireMan {

class OnFire;

class Controller : public Level, public components::SpotSpawner {
 public:
  /// Stars bursting from a fire put out.
  static constexpr int kFireOutStars = 40;
  /// Stars of the win, besides the pop-up's own burst.
  static constexpr int kWinStars = 90;

  std::vector<eng::Ref<eng::Object>> fireSpots;
  /// The point the water reaches: it follows the finger; its first child carries the spray's circle.
  eng::Ref<eng::Object> hose;
  /// The spray's circle, found when play starts; on only while the finger is down.
  eng::Ref<eng::CircleCollider2D> hoseCol;
  /// A fire whose holder is smaller than this on all three axes goes out.
  eng::Vec3 minSize{0.03f, 0.03f, 0.03f};
  int activeFires = 0;
  /// Seconds a fire must be left unsprayed before it grows back.
  float fireReActivation = 1.5f;
  /// How much a fire shrinks each physics step under the water, or grows each frame left alone.
  float fireScaleRed = 0.0015f;
  /// Highest world y the water may reach.
  float hoseCap = 1.6f;
  int firemanScore = 0;
  SoundClip fireUp, fireDown, waterSound;
  /// The water jet's drops.
  eng::Ref<eng::ParticleEmitter> water;
  eng::Template transitionPref;

  /// The jet's picture from the nozzle to the water's point, shown while spraying.
  eng::Ref<eng::Object> jet;
  eng::Ref<eng::SkeletonAnimation> brax;
  eng::Ref<ProgressBarUI> progressBar;
  eng::Ref<Hand> hand;
  /// The hand shows the first fire until the child first sprays.
  bool handActive = false;
  /// What the child hears when they spray a decoy, besides the error sound.
  std::string decoyNarration;

  /// Opens a fire, or now and then a decoy, on an empty spot.
  void SpawnLeak();
  /// True while the finger holds the water on.
  bool spraying() const { return spraying_; }

  /// A fire has broken out at the spot.
  void FireBroke(OnFire& spot);
  /// The fire of the spot is out.
  void FireOut(OnFire& spot);
  /// The child sprayed the decoy of the spot.
  void DecoySprayed(OnFire& spot);

 protected:
  void awake() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Update2() override;
  void End2() override;
  void Restart2() override;

 private:
  void FollowFinger();
  void StartWater();
  void StopWater();
  void StopTutorial();
  void React(const char* animation);
  eng::Routine TalkAWhile();
  eng::Routine Pulse(eng::Ref<eng::Object> picture);

  bool spraying_ = false;
  bool fingerSeen_ = false;
  eng::Ref<ManagerSoundSource> waterLoop_;
};

}  // namespace FireMan
