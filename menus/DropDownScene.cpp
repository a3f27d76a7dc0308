#include "engine/core/Object.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/Desplegable.h"
#include "menus/MenuScenes.h"
#include "menus/SceneKit.h"
#include "presentation/GridLayoutResize.h"

namespace menus {

void buildDropDown(eng::Scene&) {
  using eng::Vec2;
  // The root object carries the panel, so the single instance takes the whole canvas along
  // across scene loads.
  eng::Object& root = kit::canvas("DropDown", 50);
  auto& panel = root.add<Desplegable>();
  // A row of five cells along the top left: options or return first, then the unfolded
  // entries. The place-holders and the buttons lie in two rectangles of one size and place.
  constexpr int kCells = 5;
  const Vec2 corner{0, 1}, groupSize{kCells * 114.f, 100}, groupAt{24 + groupSize.x / 2, -14 - groupSize.y / 2};

  eng::Object& places = kit::rect("Places", root, corner, groupSize, groupAt);
  auto& grid = places.add<eng::GridLayout>();
  grid.constraint = eng::GridConstraint::FixedRowCount;
  grid.constraintCount = 1;
  grid.spacing = {14, 0};
  auto& resize = places.add<GridLayoutResize>();
  resize.rows = 1;
  resize.cols = kCells;
  resize.cellSize = {100, 100};
  panel.groupPos = eng::RectTransform::of(places);
  panel.gridLayoutResize = resize;
  auto place = [&](const char* name) -> eng::Object& { return kit::rect(name, places, corner, {100, 100}, {50, -50}); };
  panel.optionsPos = place("OptionsPlace");
  panel.returnPos = place("ReturnPlace");
  for (const char* name : {"LanguagePlace", "SoundPlace", "ParentsPlace"}) panel.expandedPos.push_back(place(name));

  eng::Object& buttons = kit::rect("Buttons", root, corner, groupSize, groupAt);
  panel.groupDisplay = eng::RectTransform::of(buttons);
  // The tab hangs from the top edge with its rounded end 20 beyond the last button; the rest
  // of it is off the screen to the left.
  eng::Object& background = kit::image("Background", buttons, "menus/dropdown_panel", corner, {720, 140}, {0, 0});
  eng::RectTransform& backRect = eng::RectTransform::of(background);
  backRect.pivot = {1, 0.5f};
  backRect.setAnchoredPosition({50 + 50 + 20 + 20, -50 - 4});
  background.get<eng::Image>()->raycastTarget = false;
  panel.backgroundDisplay = backRect;

  auto button = [&](const char* name, const char* art) -> eng::Object& { return kit::image(name, buttons, art, corner, {100, 100}, {50, -50}); };
  eng::Object& language = button("Language", "menus/side_language");
  eng::Text& code = kit::label(language, "", 30, eng::Color::rgb(0x2E3A46));
  eng::RectTransform::of(code.object()).place({0.5f, 0.5f}, {90, 40}, {0, 2});
  panel.lenguageText = code;
  kit::onClick(language, panel, &Desplegable::CallbackLenguage);

  eng::Object& sound = button("Sound", "menus/sound_on");
  panel.soundImage = *sound.get<eng::Image>();
  panel.soundOn = "menus/sound_on";
  panel.soundOff = "menus/sound_off";
  kit::onClick(sound, panel, &Desplegable::CallbackSound);

  eng::Object& parents = button("Parents", "menus/dropdown_parents");
  kit::onClick(parents, panel, &Desplegable::CallbackParents);
  for (eng::Object* entry : {&language, &sound, &parents}) panel.expandedDisplay.push_back(*entry);

  // Options and return last, so an entry folding back passes under them.
  eng::Object& options = button("Options", "menus/side_options");
  panel.optionsDisplay = options;
  kit::onClick(options, panel, &Desplegable::Callback);
  eng::Object& back = button("Return", "menus/dropdown_return");
  panel.returnDisplay = back;
  kit::onClick(back, panel, &Desplegable::CallbackReturn);
}

}  // namespace menus
