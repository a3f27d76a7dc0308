/*
 * Builds the language panel as one tree under a single canvas: shade, board, title, nine language
 * buttons and a close control. The Lenguage component sits on the root, so destroying the root on
 * close removes everything. Each button carries its language code, which the panel later uses both
 * to mark the current one and to handle a tap.
 */
#include "core/Main.h"
#include "engine/core/Object.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/Lenguage.h"
#include "menus/MenuScenes.h"
#include "menus/SceneKit.h"

namespace menus {

void buildLenguage(eng::Scene&) {
  using eng::Vec2;
  // Above the side menu, and a full-screen shade that takes every press meant for what lies
  // underneath.
  eng::Object& root = kit::canvas("Lenguage", 100);
  auto& panel = root.add<Menu::Lenguage>();
  panel.subsceneParent = root;
  panel.buttonSprite = "menus/language_button";
  panel.currentSprite = "menus/language_button_current";
  eng::Object& shade = kit::rect("Shade", root, {0.5f, 0.5f}, {1334, 750}, {0, 0});
  // Stretching lets the shade follow the real screen instead of keeping the 1334 by 750 given
  // above.
  eng::RectTransform::of(shade).stretch();
  shade.add<eng::Image>().color = eng::Color::rgb(0x2E3A46, 0.55f);

  eng::Object& board = kit::image("Board", root, "menus/language_board", {0.5f, 0.5f}, {940, 660}, {0, 0});
  board.get<eng::Image>()->preserveAspect = false;
  panel.lenguageTitleText =
      kit::label(kit::rect("Title", board, {0.5f, 1}, {700, 90}, {0, -70}), "Language", 60, eng::Color::rgb(0x174A8C));

  // Nine buttons in three rows, in the order of the game's languages.
  for (std::size_t i = 0; i < Main::Languages.size(); ++i) {
    const std::string& code = Main::Languages[i];
    // The remainder gives the column and the quotient the row. Button 5 is in column 2, row 1: x =
    // -280 + 560 = 280 and y = 80 - 140 = -60, placed at -80 after the shift of 20 below.
    const float x = -280.f + 280.f * static_cast<float>(i % 3);
    const float y = 80.f - 140.f * static_cast<float>(i / 3);
    eng::Object& button = kit::image("Language_" + code, board, "menus/language_button", {0.5f, 0.5f}, {260, 110}, {x, y - 20});
    button.get<eng::Image>()->preserveAspect = false;
    auto& lb = button.add<Menu::LenguageButton>();
    lb.code = code;
    eng::Text& name = kit::label(button, std::string(Menu::Lenguage::ButtonLabel(code)), 30, eng::Color::rgb(0x2E3A46));
    eng::RectTransform::of(name.object()).place({0.5f, 0.5f}, {220, 90}, {0, 0});
    // Lets a long name such as "ESPAÑOL LATINO" shrink from 30 down to 22 to fit its box.
    name.minFontSize = 22;
    // The language in use wears a tick in its corner (shown by the panel).
    eng::Object& tick = kit::image("Tick", button, "menus/language_tick", {1, 1}, {56, 56}, {-8, -8});
    // The tick lies over the button's corner, so it must let a tap there through to the button.
    tick.get<eng::Image>()->raycastTarget = false;
    tick.setActive(false);
    auto& b = button.add<eng::Button>();
    // The handler captures references rather than pointers and looks them up on each tap; a
    // missing panel is skipped here, a missing button by CallbackLenguageButton.
    b.onClick.subscribe(&panel, [p = eng::Ref<Menu::Lenguage>(panel), l = eng::Ref<Menu::LenguageButton>(lb)] {
      if (Menu::Lenguage* lang = p.get()) lang->CallbackLenguageButton(l.get());
    });
  }

  eng::Object& close = kit::image("Close", board, "menus/language_close", {1, 1}, {96, 96}, {-40, -40});
  kit::onClick(close, panel, &Menu::Lenguage::CallbackClose);
}

}  // namespace menus
