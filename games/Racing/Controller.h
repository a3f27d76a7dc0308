#pragma once
// The racing quiz: Brax's truck waits at the start of the track under a sum such as 3+2, shown
// as numbers and as dots and spoken aloud, with two answer boxes. A tap on the box with the
// right sum boosts the truck; the first right answer starts the race, and from then on the
// truck cruises between boosts while the scenery scrolls. The markers along the track raise
// the boxes to three and then four; crossing the finish line at the post office wins.
#include <array>
#include <vector>

#include "components/Operation.h"
#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "games/Racing/Answers.h"

class Hand;

namespace eng {
class Camera;
class CanvasGroup;
class Object;
class SkeletonAnimation;
class SpriteRenderer;
class Text;
}  // namespace eng

namespace Racing {

class DotRow;
class RacingTrain;

class Controller : public Level {
 public:
  /// Stars bursting from a right answer's box.
  static constexpr int kAnswerStars = 14;
  /// Wrong taps on one question before the right box gives a little jump to help.
  static constexpr int kWrongTapsBeforeHint = 2;

  eng::Template transitionPref;
  float playerSpeed = 1;
  float boostSpeed = 5;
  float boostDuration = 1;
  eng::Ref<RacingTrain> player;
  /// What the camera follows: a point above the truck.
  eng::Ref<eng::Object> brax;
  /// The finish; its x is the line.
  eng::Ref<eng::Object> finishLine;
  eng::Ref<eng::SkeletonAnimation> playerWheelFront, playerWheelBack;
  /// Clouds that travel with the camera until the finish.
  eng::Ref<eng::Object> clouds;
  int minValue = 2, maxValue = 5;
  Mossbright::Operation operation;
  float cameraZ = -10;
  /// How far the camera sits behind `brax` in x (negative: ahead of the truck, so it sees the road coming).
  float camOffset = -3.6f;
  /// The numbers of the answer boxes, in order.
  std::array<eng::Ref<eng::Text>, 4> textBox;
  /// The question, as "3+2".
  eng::Ref<eng::Text> textBoxAwnser;
  std::vector<int> answers;
  awnsers awnserNum = awnsers::TWO;
  /// The third and fourth boxes, hidden at first.
  eng::Ref<eng::Object> third, fourth;
  /// The answers' canvas, faded out once the view stops at the finish.
  eng::Ref<eng::CanvasGroup> canvas;
  float fadeTimer = 0.6f;
  /// Played when a new box is first shown.
  SoundClip siren;
  /// The light of the truck's beacon that flashes with every boost.
  eng::Ref<eng::SpriteRenderer> sirenSprite;
  eng::Ref<Hand> hand;
  SoundClip engineSound, boostSound;
  SoundClip hornSound;
  float boostTimer = 0;
  bool firstAnswer = false;

  /// The camera parented to `brax` (the scene's main camera when unset).
  eng::Ref<eng::Camera> mainCamera;
  /// The answer boxes (their buttons call CheckAnswer), and the dots under their numbers.
  std::array<eng::Ref<eng::Object>, 4> boxes;
  std::array<eng::Ref<DotRow>, 4> boxDots;
  /// The question's two numbers as dots.
  eng::Ref<DotRow> dotsX, dotsY;
  /// Brax in the truck's cab, reacting.
  eng::Ref<eng::SkeletonAnimation> braxRig;
  /// Suvi waiting at the post office, who cheers at the finish.
  eng::Ref<eng::SkeletonAnimation> suvi;
  /// The start gantry's lights: red until the race starts, then green.
  eng::Ref<eng::SpriteRenderer> startLights;

  /// Questions drawn so far in this play.
  int questionsAsked = 0;

  /// A tap on answer box `box` (0 to 3).
  void CheckAnswer(int box);
  /// The truck has crossed the finish: the race is won (once, however it is reached).
  void FinishLine();
  /// The truck was tapped: its horn, and Brax waves.
  void Toot();
  /// Draws a new question for the current number of boxes and shows it.
  void GenerateSum();

  /// True once the finish has been crossed.
  bool finished() const { return finished_; }
  /// True while the boxes take answers: play has begun and the view has not stopped at the finish.
  bool answering() const { return !transitionMode && !gameFinished && !finished_ && !answersFading_; }
  /// True once the camera has stopped at the finish.
  bool cameraStopped() const { return cameraStopped_; }
  /// Boxes shown now.
  int shownBoxes() const;

 protected:
  void awake() override;
  void onDestroy() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Update2() override;
  void Restart2() override;
  void End2() override;

 private:
  void CorrectAnswer(int box);
  void WrongAnswer(int box);
  void SpeedBoost();
  void StopCamera();
  void StopEngine();
  void FadeOutAnswers();
  void ShowBox(eng::Object* box);
  void LayoutBoxes();
  void SaySum(bool cutWhatIsSaid);
  void React(const char* animation);
  eng::Routine Start3();
  eng::Routine FadeSiren(float aTime, int it);
  eng::Routine FadeCanvas(eng::Ref<eng::CanvasGroup> group, float startAlpha, float endAlpha, float duration);
  eng::Routine Pulse(eng::Ref<eng::Object> picture);
  eng::Routine PopIn(eng::Ref<eng::Object> box);
  eng::Routine Hint(eng::Ref<eng::Object> box);
  eng::Routine TalkFor(float seconds);
  void StopHint();

  eng::RoutineHandle sirenRoutine_, talkRoutine_, hintRoutine_;
  eng::Ref<ManagerSoundSource> engineLoop_;
  eng::Ref<eng::Object> hintBox_;
  int wrongTaps_ = 0;
  bool widenedSaid_ = false;
  bool finished_ = false;
  bool cameraStopped_ = false;
  bool answersFading_ = false;
  bool sceneryRolling_ = false;  // cruising has begun once
};

}  // namespace Racing
