#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/Desplegable2.h"
#include "menus/MenuScenes.h"
#include "menus/SceneKit.h"

namespace menus {

void buildDesplegable(eng::Scene&) {
  using eng::Vec2;
  // The root object carries the menu, so the single instance takes the whole canvas along
  // across scene loads.
  eng::Object& root = kit::canvas("Desplegable", 50);
  auto& menu = root.add<Desplegable2>();
  const Vec2 corner{0, 1};
  const Vec2 top{80, -80}, second{80, -200}, third{80, -320};
  // The grown-ups' button unfolds to the side, away from the column a child taps.
  const Vec2 beside{200, -80};
  auto place = [&](const char* name, Vec2 at) -> eng::RectTransform& {
    return eng::RectTransform::of(kit::rect(name, root, corner, {110, 110}, at));
  };

  eng::Object& background = kit::image("Background", root, "menus/side_panel", corner, {130, 130}, top);
  background.get<eng::Image>()->raycastTarget = false;
  menu.backgroundT = eng::RectTransform::of(background);
  menu.backgroundTP = place("BackgroundPlace", top);
  menu.optionsTP = place("OptionsPlace", top);
  menu.backTP = place("BackPlace", top);
  menu.languageTP = place("LanguagePlace", second);
  menu.soundTP = place("SoundPlace", third);
  menu.parentsTP = place("ParentsPlace", beside);

  // Language and sound rest folded under the options button and glide out from there.
  eng::Object& language = kit::image("Language", root, "menus/side_language", corner, {100, 100}, top);
  language.add<eng::CanvasGroup>();
  eng::Text& code = kit::label(language, "", 30, eng::Color::rgb(0x2E3A46));
  eng::RectTransform::of(code.object()).place({0.5f, 0.5f}, {90, 40}, {0, -4});
  menu.languageT = eng::RectTransform::of(language);
  menu.languageText = code;
  kit::onClick(language, menu, &Desplegable2::CallbackLanguage);

  eng::Object& sound = kit::image("Sound", root, "menus/sound_on", corner, {100, 100}, top);
  sound.add<eng::CanvasGroup>();
  menu.soundT = eng::RectTransform::of(sound);
  menu.soundImage = *sound.get<eng::Image>();
  menu.soundOn = "menus/sound_on";
  menu.soundOff = "menus/sound_off";
  kit::onClick(sound, menu, &Desplegable2::CallbackSound);

  // The way into the parents' corner: the gate asks first.
  eng::Object& parents = kit::image("Parents", root, "menus/side_parents", corner, {100, 100}, top);
  parents.add<eng::CanvasGroup>();
  menu.parentsT = eng::RectTransform::of(parents);
  kit::onClick(parents, menu, &Desplegable2::CallbackParents);

  eng::Object& options = kit::image("Options", root, "menus/side_options", corner, {100, 100}, top);
  menu.optionsT = eng::RectTransform::of(options);
  kit::onClick(options, menu, &Desplegable2::CallbackOptions);

  eng::Object& back = kit::image("Back", root, "menus/back_0", corner, {100, 100}, top);
  menu.backT = eng::RectTransform::of(back);
  menu.backButton = *back.get<eng::Image>();
  for (std::size_t i = 0; i < menu.backButtonSprites.size(); ++i) menu.backButtonSprites[i] = "menus/back_" + std::to_string(i);
  kit::onClick(back, menu, &Desplegable2::CallbackBack);
}

}  // namespace menus
