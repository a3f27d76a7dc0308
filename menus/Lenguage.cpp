/*
 * The panel marks the button whose code equals the profile's language, and a tap on a button sends
 * that code through one fixed sequence: stop the sound, store the language, tell the listeners,
 * reload the menu. The chosen_ flag ties the two ways out together, since after a choice neither
 * another language nor the close control does anything.
 */
#include "menus/Lenguage.h"

#include "core/ManagerScenes.h"
#include "core/seams/Profile.h"
#include "core/seams/Sound.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/LanguageChapterTitle.h"
#include "menus/SubMenuButton.h"

namespace Menu {

std::string Lenguage::TitleFor(const std::string& code) {
  if (code == "es" || code == "la") return "Idioma";
  if (code == "it") return "Linguaggio";
  if (code == "fr") return "Langue";
  if (code == "pt") return "Língua";
  if (code == "ru") return "Язык";
  if (code == "ko") return "언어";
  return "Language";
}

std::string_view Lenguage::ButtonLabel(std::string_view code) {
  // The panel's own names, each as its speakers write it, all in capitals.
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"es", "ESPAÑOL"}, {"en", "ENGLISH"}, {"de", "DEUTSCH"}, {"fr", "FRANÇAIS"}, {"pt", "PORTUGUÊS"},
      {"la", "ESPAÑOL LATINO"}, {"ru", "РУССКИЙ"}, {"it", "ITALIANO"}, {"ko", "한국어"},
  };
  // A linear search is enough for nine entries; the views point at string literals, so the result
  // stays valid after the return.
  for (const auto& [c, name] : kNames)
    if (c == code) return name;
  return {};
}

void Lenguage::start() {
  GetLenguageTitleText();
  if (!subsceneParent) subsceneParent = object();
  MarkCurrent();
}

void Lenguage::MarkCurrent() {
  eng::Object* root = subsceneParent.get();
  if (!root) return;
  const std::string current = seams::profile().Language();
  // Every button is set both ways, so a repeated call also clears the old mark. A profile code
  // that no button carries leaves them all unmarked.
  for (LenguageButton* b : root->getAllInChildren<LenguageButton>(true)) {
    const bool mine = b->code == current;
    if (auto* img = b->get<eng::Image>()) img->sprite = mine ? currentSprite : buttonSprite;
    if (eng::Object* tick = b->object().find("Tick")) tick->setActive(mine);
  }
}

void Lenguage::GetLenguageTitleText() {
  if (eng::Text* t = lenguageTitleText.get()) t->text = TitleFor(seams::profile().Language());
}

void Lenguage::CallbackLenguageButton(LenguageButton* button) {
  if (!button) return;
  // The reload takes a frame or two; a second tap in that time must not load "Menu" again.
  if (chosen_) return;
  chosen_ = true;
  const std::string code = button->code;
  seams::sound().StopAll();
  // Must come before GetLenguageTitleText, which reads the language back from the profile.
  seams::profile().ChangeLanguage(code);
  if (!OnLenguageChange.empty()) OnLenguageChange(code);
  eng::log::info("Language changed to: {}", code);
  GetLenguageTitleText();
  // Cleared before the reload, so the new menu speaks its introduction again.
  LanguageChapterTitle::played = false;
  ManagerScenes::LoadScene("Menu");
}

void Lenguage::CallbackClose() {
  // While the reload is on its way, closing must not unlock the menu buttons underneath, or one of
  // them could start a second load.
  if (chosen_) return;
  SubMenuButton::canRaycast = true;
  Close();
}

void Lenguage::Close() {
  if (eng::Object* root = subsceneParent.get()) root->destroy();
}

}  // namespace Menu
