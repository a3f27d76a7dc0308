/*
 * Builds the parental gate's panel: a shaded canvas with a question line, ten digit keys, a check
 * key and a close key. The ParentalControl component is added to the canvas first, because the
 * keys need it as the receiver of their presses. The builder puts no numbers in the question; it
 * hands the gate three empty labels, and the gate fills two of them and reads the typed answer
 * back from the third.
 */
#include <string>

#include "core/seams/Profile.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/MenuScenes.h"
#include "menus/ParentalControl.h"
#include "menus/SceneKit.h"

namespace menus {
namespace {

/// The panel's heading: who it is for, in the profile's language.
std::string gateTitle(const std::string& code) {
  if (code == "es" || code == "la" || code == "pt") return "Para adultos";
  if (code == "de") return "Für Erwachsene";
  if (code == "fr") return "Pour les adultes";
  if (code == "ru") return "Для взрослых";
  if (code == "it") return "Per gli adulti";
  if (code == "ko") return "어른용";
  // Also the heading for "en" and for any code not listed above.
  return "For grown-ups";
}

const eng::Color kInk = eng::Color::rgb(0x174A8C);

}  // namespace

void buildParentalControl(eng::Scene&) {
  using eng::Vec2;
  // Above every other panel, with a shade that takes every press meant for what lies under it.
  eng::Object& root = kit::canvas("ParentalControl", 120);
  auto& gate = root.add<ParentalControl>();
  eng::Object& shade = kit::rect("Shade", root, {0.5f, 0.5f}, {1334, 750}, {0, 0});
  eng::RectTransform::of(shade).stretch();
  shade.add<eng::Image>().color = eng::Color::rgb(0x2E3A46, 0.7f);

  eng::Object& board = kit::image("Board", root, "menus/language_board", {0.5f, 0.5f}, {900, 650}, {0, 0});
  board.get<eng::Image>()->preserveAspect = false;
  kit::label(kit::rect("Title", board, {0.5f, 1}, {640, 80}, {0, -62}), gateTitle(seams::profile().Language()), 50, kInk);

  // The question, as large as the board allows: first × second = [answer].
  const float row = 150;
  eng::Text& first = kit::label(kit::rect("First", board, {0.5f, 0.5f}, {110, 120}, {-300, row}), "", 96, kInk);
  kit::image("Times", board, "menus/parental_times", {0.5f, 0.5f}, {70, 70}, {-205, row}).get<eng::Image>()->raycastTarget = false;
  eng::Text& second = kit::label(kit::rect("Second", board, {0.5f, 0.5f}, {110, 120}, {-110, row}), "", 96, kInk);
  kit::label(kit::rect("Equals", board, {0.5f, 0.5f}, {80, 120}, {-15, row}), "=", 96, kInk);
  eng::Object& box = kit::image("AnswerBox", board, "menus/parental_answer", {0.5f, 0.5f}, {220, 130}, {150, row});
  box.get<eng::Image>()->raycastTarget = false;
  eng::Text& answer = kit::label(box, "", 80, kInk);
  // Typed digits are appended with no limit on their number, so the label may shrink from 80 down
  // to 30 to fit its box.
  answer.minFontSize = 30;
  gate.firstNumb = first;
  gate.secondNumb = second;
  gate.awnser = answer;

  // Ten keys in two rows, 1 to 5 and 6 to 9 then 0, as on a phone's pad.
  for (int i = 0; i < 10; ++i) {
    // Turns the loop index into the key's digit: i = 0 gives 1, i = 8 gives 9, and i = 9 wraps to
    // 0.
    const int digit = (i + 1) % 10;
    // Columns stand 130 apart, from -330 to 190, which leaves 10 between keys 120 wide; i = 7
    // falls in column 2 of the lower row, at x = -70.
    const float x = -330.f + 130.f * static_cast<float>(i % 5);
    const float y = i < 5 ? -20.f : -165.f;
    eng::Object& key = kit::image("Key" + std::to_string(digit), board, "menus/parental_key", {0.5f, 0.5f}, {120, 120}, {x, y});
    kit::label(key, std::to_string(digit), 64, kInk);
    // The handler holds a reference that it checks on each press, so a press that comes after the
    // gate is gone does nothing.
    key.add<eng::Button>().onClick.subscribe(&gate, [g = eng::Ref<ParentalControl>(gate), digit] {
      if (ParentalControl* p = g.get()) p->CallbackNumber(digit);
    });
  }
  eng::Object& check = kit::image("Check", board, "menus/language_tick", {0.5f, 0.5f}, {140, 140}, {320, -92});
  kit::onClick(check, gate, &ParentalControl::CheckAwnser);
  eng::Object& close = kit::image("Close", board, "menus/language_close", {1, 1}, {96, 96}, {-40, -40});
  kit::onClick(close, gate, &ParentalControl::CallbackClose);
}

}  // namespace menus
