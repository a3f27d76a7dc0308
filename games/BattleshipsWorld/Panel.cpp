/*
 * Switches the pad between its two faces, writes the three lines and animates the pad's scale. The
 * short Fill picks the face and, for the coordinates one, blanks the lines through the other Fill,
 * so real text has to be written after it.
 */
#include "games/BattleshipsWorld/Panel.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Text.h"

namespace BattleshipsWorld {

void Panel::Fill(const std::vector<Piece>&, bool flagMode, bool) {
  if (eng::Object* a = adventureObj.get()) a->setActive(!flagMode);
  if (eng::Object* n = normalObj.get()) n->setActive(flagMode);
  if (!flagMode) Fill("", "", "");
}

void Panel::Fill(const std::string& text1, const std::string& text2, const std::string& text3) {
  if (eng::Text* t = coordinate1.get()) t->text = text1;
  if (eng::Text* t = coordinate2.get()) t->text = text2;
  if (eng::Text* t = coordinate3.get()) t->text = text3;
}

void Panel::In() {
  // A pop still running is stopped, so that two routines never set the scale in turn.
  stopRoutine(in_);
  in_ = startRoutine(InRoutine());
}

eng::Routine Panel::InRoutine() {
  // From nothing to a little past full size and back, like a pad slapped on the table.
  float t = 0;
  while (t < kInSeconds) {
    const float k = t / kInSeconds;
    // Halfway, k = 0.5 gives about 0.77; k = 0.7 gives the peak of 1.08, and the rest eases back
    // towards 1.
    const float s = k < 0.7f ? 1.08f * (k / 0.7f) : 1.08f - 0.08f * ((k - 0.7f) / 0.3f);
    transform().setLocalScale(eng::Vec3{s, s, 1});
    co_await eng::nextFrame();
    t += eng::time().deltaTime();
  }
  transform().setLocalScale(eng::Vec3{1, 1, 1});
}

}  // namespace BattleshipsWorld
