#pragma once
// Letter tracing: a letter is shown with a chain of pointers along its strokes. The child
// presses a stroke's first pointer and drags along it, leaving paint; each pointer reached
// opens the next section, the last one ends the stroke. Straying off the letter or heading the
// wrong way rejects the section: the trail flashes in the error colour, the section's paint
// goes and the child starts it again from its first pointer. A game traces `iterations`
// letters drawn without repetition.
//
// Lifting the finger does not end painting: the next touch goes on with the section from the
// newest point, gaps filled with paint. A touch that lands off the letter paints nothing and
// rejects nothing until it slides onto the letter; from there it goes on like any touch.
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

namespace Tracing {

class Letters;
class Pointers;
class Trail;

class Controller : public Level {
 public:
  eng::Ref<eng::Object> hand;
  /// The painted trail; it keeps one zone per traced section.
  eng::Ref<Trail> brushParent;
  /// A dot is laid once the finger has moved more than this along x or y from the newest point.
  float minDistance = 0.1f;
  /// Longer jumps between dots are filled with dots halfway (never closer than 0.01 apart).
  float maxDistance = 1;
  /// The widest angle, in degrees, between the finger's way and the section's direction.
  float maxAngle = 70;
  eng::Color rightColor = eng::Color::rgb(0x8E5CD9);
  eng::Color errorColor = eng::Color::rgb(0xF25C54);
  /// The letters, one template each.
  std::vector<eng::Template> items;
  /// The index in `items` of the letter of each game step.
  std::vector<int> itemIndexUsed;
  eng::Ref<eng::Object> itemUsing;
  std::vector<eng::Ref<Pointers>> pointers;
  int index = 0;
  int counterLetters = 0;
  bool needRedo = false;
  bool firstPoint = true;
  bool canPaint = false;
  bool buttPressed = false;
  eng::Ref<ProgressBar> progressBar;
  eng::Ref<eng::Object> suviAnim;  ///< carries the skeletal animation with "ok", "wrong", "talk" and "idle"
  /// The newest recorded points of the section, newest first, at most 10.
  std::vector<eng::Vec3> positions;
  eng::Vec3 expectDir;
  SoundClip pointerSound;
  eng::Template transTemplate;
  /// The hand's tracing speed, in screen pixels a second.
  float handSpeed = 300;

  /// Draws the next letter (no repeat within a game while letters last) and puts it up.
  void LoadItem();
  /// True when an earlier step of this game already traced the letter drawn for this one.
  bool WrongLetter() const;
  /// Takes the letter and all its paint away.
  void RemoveItem();
  void CreatePoint(eng::Vec3 pos);
  void CreateMiddlePoint(eng::Vec3 initialPos, eng::Vec3 lastPos);
  /// True when both the x and the y difference are at most `allowedDifference`.
  static bool Approximately(eng::Vec3 me, eng::Vec3 other, float allowedDifference);
  void ChangeColor(eng::Color color);
  /// The active pointer was reached: pressed (`isClicked`) or slid onto while painting.
  void NextPointer(bool isClicked);
  /// The finger strayed: the section is rejected unless it opened this very frame.
  void RedoSection();

  /// The letter being traced, or null.
  Letters* letter() const;
  /// The pointer to reach next, or null.
  Pointers* activePointer() const;
  /// True while a rejection is shown or the next letter is on its way: nothing is traced.
  bool busy() const { return rejecting_ || betweenLetters_; }
  /// True while the finger of the current touch is on the letter.
  bool touchOnLetter() const { return touchOnLetter_; }

 protected:
  void awake() override;
  void onDestroy() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Next2() override;
  void Update2() override;
  void Restart2() override;

 private:
  eng::Routine GoBack();
  eng::Routine NextLabel();
  eng::Routine MoveObj(eng::Ref<eng::Object> go);
  eng::Routine Talk(float seconds);
  void Paint(eng::Vec3 p);
  void ShowHand();
  void LetterFinished();
  void Activate(int i);
  void React(const char* animation);
  int DrawLetter();

  bool touchOnLetter_ = false;
  bool rejecting_ = false, betweenLetters_ = false;
  bool repeatsLogged_ = false;
  float talkSeconds_ = 0;
  eng::RoutineHandle talking_;
};

}  // namespace Tracing
