#pragma once
// The colour-mixing game: the card shows a colour to make. The child drags paint from two of
// the four buckets (white, red, yellow, blue) into the pot; the first paint fills it, the
// second blends into it; the check button judges the pot against the card and the reset button
// empties it. Each right mix scores, Nilo cheers and the card asks for another colour;
// `iterations` right mixes win the game. The tutorial hand shows which buckets to drag and, once
// the pot holds the right colour, taps the check button. Colours are spoken as they are asked
// for, poured and made.
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "games/ColorCreator/ColorMix.h"
#include "games/ColorCreator/MixTable.h"

class Hand;

namespace eng {
class Object;
class SpriteRenderer;
}  // namespace eng

namespace ColorCreator {

class Controller : public Level {
 public:
  /// Seconds from a first pour until the pot shows it, from a second until its blend begins and
  /// how long the blend takes, and from a pour until the cup is gone and picking may resume.
  /// The inside of the empty pot, as its picture draws it.
  static constexpr eng::Color kEmptyPot = eng::Color::rgb(0xB8C4CF);
  static constexpr float kFillDelay = 2.f, kBlendDelay = 0.5f, kBlendSeconds = 1.75f, kHideDelay = 2.5f;

  /// One row per base colour, at the index of its colour id.
  std::vector<ColorMix> colorMixes;
  eng::Color lastTarget = eng::Color::clear();
  /// The buckets' tint while picking is off, and the colour of the empty pot.
  eng::Color inactive{0.9f, 0.93f, 0.97f, 0.45f};
  eng::Color resetMix = kEmptyPot;
  eng::Color yellow, red, blue, white;
  /// The paint in the pot: its sprite's colour is what the pot holds.
  eng::Ref<eng::Object> colorMix;
  /// The second paint swirling in while it blends.
  eng::Ref<eng::SpriteRenderer> swirl;
  int activeColor = 0;
  bool canPick = true;
  /// The disc on the card: its sprite's colour is the colour to make.
  eng::Ref<eng::Object> targetSwatch;
  eng::Ref<eng::Object> check;
  eng::Ref<eng::Object> reset;
  eng::Ref<::Hand> hand;
  bool translateHand = false;
  bool deleteHand = false;
  int it = 0;
  eng::Ref<eng::Object> nilo;
  /// The pouring rig: one animation per base colour, named as GetColorName gives.
  eng::Ref<eng::Object> paint;
  int itDone = 0;
  std::vector<eng::Ref<eng::Object>> bucket;
  bool mixed = false;
  bool canReset = false;
  SoundClip paintFalling;
  eng::Template transTemplate;
  /// The narration clip that says each colour of the table.
  std::vector<NamedColour> colourNames;

  /// Fills the rows, the base colours and the colour names from the table.
  void SetTable(const MixTable& table);

  /// A base colour by colour id; black (logged) for any other id.
  eng::Color GetColorFomId(int id) const;
  /// The colour the pot holds and the colour to make.
  eng::Color PotColour() const;
  eng::Color TargetColour() const;
  void SetPotColour(eng::Color c);

  /// Draws the next colour to make and shows it on the card.
  void ChangeMixToObtain();
  /// The tutorial's first step: the hand drags a bucket of the colour to make to the pot.
  void Hand();
  /// The tutorial's second step, once the first paint is in: the bucket that completes it.
  void HandOrder();
  /// Judges the pot against the card (the check button).
  void CheckMix();
  /// Empties the pot.
  void CleanMix();
  /// The reset button: stops a pour under way, empties the pot and lets the child pick again.
  void ResetPot();

  /// Paint reached the pot: the timed steps of a first or a second pour, on this controller.
  void StartColorMixOrder(eng::Color a);
  void StartColorMixing(int id);
  void StartHidePaintBucket(eng::Ref<eng::Object> go, bool pick);
  /// Says a colour's name (nothing for a colour the table does not name).
  void SayColour(eng::Color c);
  /// True while the blend of a second paint is under way.
  bool blending() const { return blending_; }

 protected:
  void awake() override;
  void onDestroy() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Update2() override;
  void End2() override;
  void Restart2() override;

 private:
  eng::Routine ColorMixOrder(eng::Color a);
  eng::Routine ColorMixing(int id);
  eng::Routine HidePaintBucket(eng::Ref<eng::Object> go, bool firstCol);
  eng::Routine MoveObj(eng::Ref<eng::Object> go);
  eng::Routine TalkFor();
  eng::Routine Nudge(eng::Ref<eng::Object> button);
  /// Stops the timed steps of a pour and takes its cup away.
  void StopPour();
  /// Asks for the colour on the card: "Let's make this colour!", then its name.
  void SayTarget();
  void Talk(float seconds);
  void React(const char* animation);
  bool handActive() const;
  void ShowHand(eng::Vec2 from);

  eng::RoutineHandle fillRoutine_, blendRoutine_, hideRoutine_;
  eng::Ref<eng::Object> hiding_;  // the cup HidePaintBucket will take away
  bool blending_ = false;
  bool handOnCheck_ = false;  // the hand taps the check button already
  float talkLeft_ = 0;        // seconds Nilo still talks
  bool talking_ = false;
};

}  // namespace ColorCreator
