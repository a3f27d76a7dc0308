#pragma once
// The area-painting game: a line picture on Suvi's easel is divided into areas, each with one
// right colour. The child picks a paint from the palette, taps areas to paint them and presses
// the check button: when every area has its right colour the picture counts (stars, the bar
// fills a step, another picture follows 2.5 seconds later), otherwise the wrong areas turn
// white again. `iterations` pictures, none shown twice, win the game. On a first visit the
// tutorial hand shows the first steps, and a wrong colour does not stick until one area is
// painted right.
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "games/Areas/ToPaint.h"

class Hand;
class ProgressBarUI;

namespace eng {
class Object;
class SpriteRenderer;
}  // namespace eng

namespace Areas {

class Painter;

class Controller : public Level {
 public:
  /// Seconds a finished picture stays before the next one replaces it.
  static constexpr float kNextPictureSeconds = 2.5f;
  /// A palette button's scale when its colour is chosen.
  static constexpr float kSelectedScale = 1.3f;

  /// One is drawn at random for every painted area.
  std::vector<SoundClip> areaSound;
  /// A paint chosen on the palette.
  SoundClip colorClick;
  eng::Ref<Hand> hand;
  /// The hand's object: while it exists the first-visit rules can end by hiding it.
  eng::Ref<eng::Object> canvasHand;
  eng::Ref<ProgressBarUI> progressBar;
  /// The chosen palette colour, -1 when none.
  int selectedColor = -1;
  /// The palette's buttons, in palette order (each object also holds its outline and its halo).
  std::vector<eng::Ref<eng::SpriteRenderer>> colorButtons;
  std::vector<ToPaint> templates;
  /// The index in `templates` of the picture shown.
  int templateActive = -1;
  /// Where pictures are placed: their parent and position.
  eng::Ref<eng::Object> frame;
  /// The picture shown.
  eng::Ref<eng::Object> prefInstance;
  int iterationsDone = 0;
  /// The first-visit rules are on.
  bool firstTime = false;
  /// The check button (the hand taps it).
  eng::Ref<eng::Object> check;
  /// Shown by the opening transition.
  eng::Template transTemplate;
  /// Suvi beside her easel: she talks, cheers a right picture and shakes her head at a wrong one.
  eng::Ref<eng::Object> suviAnim;
  /// Said once the first area of a first visit is right, and when the hand first shows the check.
  std::string dotsNarration, checkNarration;

  /// Puts the next picture on the easel: one not shown yet in this game (on a first visit,
  /// picture 0 first), drawn at random.
  void ShowToPaint();
  /// The palette takes the colours of the picture shown; buttons beyond them are hidden.
  void UpdatePaletteColors();
  /// Palette button i was pressed.
  void SelectColor(int i);
  /// The check button was pressed.
  void CheckColors();
  /// True when every given area is painted.
  static bool IsAllAreasColored(const std::vector<Painter*>& paint);
  /// A painted area's sound, and the hand goes for good.
  void AreaPainted();
  /// Replaces the picture with another (a developer's aid).
  void DebugNext();
  /// An area was pressed: it takes the chosen colour.
  void PaintArea(Painter& area);

  /// The colour `index` of picture `picture`'s palette, or none when either is out of range.
  const eng::Color* colorOf(int picture, int index) const;
  /// The areas of the picture shown, in drawing order.
  std::vector<Painter*> areas() const;
  /// True from a right check until the next picture is on the easel: paint and checks wait.
  bool locked() const { return locked_; }

 protected:
  void awake() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Update2() override;
  void Restart2() override;

 private:
  eng::Routine HideDots();
  eng::Routine MoveObj(eng::Ref<eng::Object> go);
  eng::Routine TalkFor(float seconds);
  /// Suvi plays `animation` once ("ok", "wrong"), then breathes again; "talk" and "idle" loop.
  void Suvi(const char* animation);
  void DestroyHand();
  void PlayAreaSound();

  bool locked_ = false;
  eng::RoutineHandle talkRoutine_;
};

}  // namespace Areas
