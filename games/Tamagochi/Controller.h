#pragma once
// The car wash: the child washes Brax's muddy truck in six steps with five tools (hose, soap,
// brush, hose again, spray, rag). Only the tool of the current step can be picked from its
// button; the tool follows the finger, and rubbing it over the truck for dragDuration seconds
// in all finishes the step. The mud fades step by step, the soap foams and rinses off, and the
// truck brightens and sparkles while it is dried. It is chapter 0's closing scene.
#include <array>
#include <string>
#include <vector>

#include "components/Pair.h"
#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "games/Tamagochi/WashingPhase.h"

class Hand;
class ManagerSoundSource;

namespace eng {
class Object;
class ParticleEmitter;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace eng

namespace Tamagochi {

class Controller : public Level {
 public:
  /// Rubbing time still needed at which a step counts as done.
  static constexpr float kStepDoneAt = 0.05f;
  /// The tool's children: the soap and brush foam, the water jet, the spray's mist.
  static constexpr int kFoamChild = 0, kWaterChild = 1, kSprayChild = 2;

  WashingPhase nextPhase = WashingPhase::None;
  float dragDuration = 4;
  float dragAcc = 0;
  bool hasBrush = false;
  /// The tool under the finger, by phase, and the point of each picture the finger holds.
  std::array<std::string, kToolCount> toolsSprites{};
  std::array<eng::Vec2, kToolCount> toolsPivots{};
  eng::Ref<eng::Object> currTool;
  /// The tool buttons by phase: a sprite, a first child with the tool's icon, an animator with "buttonAnim".
  std::array<eng::Ref<eng::Object>, kToolCount> toolsImages{};
  eng::Color desactivateColor = {0.62f, 0.67f, 0.72f, 1};
  float maxPosY = 2;
  eng::Ref<eng::SpriteRenderer> dirtImage;
  float semiAlfa = 0.75f;
  float BrushAlfa = 0.5f;
  float vorrdelStartColor = 0.9f;
  eng::Ref<eng::SkeletonAnimation> vordelAnim;
  eng::Ref<eng::ParticleEmitter> particleStars;
  float particleStarRate = 0;
  eng::Ref<eng::ParticleEmitter> particleBubles;
  float sprayTime = 0.9f;
  eng::Vec2 maskInitialPos, maskFinalPos;
  std::string hoseNarr, soapNarr, brushNarr, cleanNarr, sprayNarr, ragNarr, endNarr;
  SoundClip hoseLoop, soapLoop, brushLoop, sprayLoop, ragLoop, unlockPhase;
  eng::Ref<Hand> hand;
  float handSpeed = 4;
  /// The hand's way over the truck, in world coordinates.
  std::vector<eng::Vec3> handPoses;
  /// The hand's path: the current tool's button, then handPoses.
  std::vector<Pair> pairs;
  bool isInArea = false;
  bool isSprayRoutine = false;
  eng::Ref<ManagerSoundSource> currEfect;
  eng::Template transitionPref;

  /// The soap foam laid over the cab: it grows while soaping and rinses off with the last hose.
  eng::Ref<eng::SpriteRenderer> foamImage;
  /// Brax beside his truck, cheering each step done.
  eng::Ref<eng::SkeletonAnimation> braxAnim;
  /// The ring that glows behind the button to press now.
  eng::Ref<eng::Object> glow;
  /// Where the stars burst when a step is done.
  eng::Vec3 praiseAt;
  /// Steps finished in this play (the bot and tests watch it).
  int stepsDone = 0;

  /// A tool button was pressed: the current step's tool goes to the finger, any other does nothing.
  void SelectTool(WashingPhase phase);
  /// Another tool than the current step's was pressed: the right button and the hand show the way.
  void HintTool();
  /// The current step is done: on to the next one (or the end after the rag).
  void ChangePhase();
  /// Lights the button of indexActive; dims the one of indexDesactive (when 0 or more).
  void ChangeUIActive(int indexActive, int indexDesactive);
  /// The finger, with the tool, stays over the truck this frame.
  void DragingArea();
  /// The finger came onto the truck.
  void AreaEnter();
  /// The finger left the truck (or let go over it).
  void AreaExit();

  /// True while the tool follows the finger.
  bool toolShown() const;
  /// The muddy look of the play before, so the next play shows another (run-long).
  static inline int lastDirt = -1;

 protected:
  void awake() override;
  void onDestroy() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Update2() override;
  void End2() override;
  void Restart2() override;

 private:
  void ShowHand(bool on);
  void TraceHand();
  void SetDirt(float alpha);
  void SetFoam(float alpha);
  void SetToolChild(int child, bool on);
  void PlayTruck(const char* animation);
  void PlayBrax(const char* animation, bool thenTalk);
  void Praise();
  eng::Routine HandSetUp();
  eng::Routine SprayRoutine();
};

}  // namespace Tamagochi
