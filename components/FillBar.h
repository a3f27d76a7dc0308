#pragma once
// What both progress bars share: a colour set per character and a fill from 0 to 1 that each
// change animates over fillTime seconds of game time. A change during an animation restarts
// it from the fill shown at that moment. The two bars differ only in what shows the fill.
#include <array>

#include "components/CharacterBar.h"
#include "engine/core/Component.h"

class FillBar : public eng::Component {
 public:
  using CharacterBar = ::CharacterBar;

  /// Seconds for one animated change.
  float fillTime = 0.42f;
  /// Colour set per character, indexed by Characters.
  std::array<CharacterBar, kCharacterCount> characterBars = defaultCharacterBars();
  /// A fill animation is running.
  bool routineRunning = false;

  /// Colours the border, background and filling with characterBars[index]; an index outside
  /// the table is logged and gets the Extra set.
  void SetCharacter(int index);
  /// Animates to the fill f, clamped to 0 to 1 (NaN counts as 0).
  void SetAmount(float f);
  /// Shows the fill f, clamped to 0 to 1, at once; a running animation goes on.
  void SetAmountInstant(float f);

  /// The fill shown now.
  virtual float Fill() const = 0;
  /// The colour set the bar shows.
  const CharacterBar& colours() const { return colours_; }

 protected:
  /// Puts a fill, already clamped, on screen.
  virtual void ShowFill(float f) = 0;
  /// Puts a colour set on the bar's border, background and filling.
  virtual void ShowColours(const CharacterBar& /*colours*/) {}
  /// Called first thing by SetAmount with the value asked for.
  virtual void OnSetAmount(float /*requested*/) {}

 private:
  eng::Routine FillRoutine(float target);
  static float clampAmount(float f, const char* who);
  CharacterBar colours_ = defaultCharacterBars()[static_cast<std::size_t>(index(Characters::Extra))];
  eng::RoutineHandle routine_;
};
