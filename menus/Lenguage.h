#pragma once
// The language panel, loaded on top of the current scene: one button per language, a close
// control, and a title in the current language. A choice changes the profile's language and
// reloads the chapter menu; closing gives the menu buttons underneath their clicks back.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

namespace Menu {

class LenguageButton : public eng::Component {
 public:
  std::string code;
};

class Lenguage : public eng::Component {
 public:
  using LenguageEvent = eng::Event<const std::string&>;
  static inline LenguageEvent OnLenguageChange;

  eng::Ref<eng::Object> subsceneParent;
  eng::Ref<eng::Text> lenguageTitleText;
  /// Pictures of a language button, and of the button of the language in use.
  std::string buttonSprite, currentSprite;

  /// The panel's title for a language code.
  static std::string TitleFor(const std::string& code);
  /// A language's name on its button, written in that language, in capitals; empty for a
  /// code outside the game's languages.
  static std::string_view ButtonLabel(std::string_view code);
  /// Marks the button of the profile's language (its picture and its tick).
  void MarkCurrent();

  void CallbackLenguageButton(LenguageButton* button);
  void CallbackClose();
  void Close();
  void GetLenguageTitleText();

 protected:
  void start() override;

 private:
  bool chosen_ = false;
};

}  // namespace Menu
