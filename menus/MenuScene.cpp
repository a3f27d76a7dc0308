#include <array>

#include "core/ManagerScenes.h"
#include "core/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/BoundsHitTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/LanguageChapterTitle.h"
#include "menus/LoadPuzzle.h"
#include "menus/MenuScenes.h"
#include "menus/SceneKit.h"
#include "menus/SubMenuButton.h"

namespace menus {
namespace {

/// The bonus duel opens by name from the chapter menu.
class BonusButton : public eng::Component, public eng::PointerHandler {
 public:
  void onPointerClick(const eng::PointerEventData&) override {
    if (!SubMenuButton::canRaycast) return;
    SubMenuButton::canRaycast = false;
    ManagerScenes::LoadScene("Battleships");
  }
  bool handlesDrag() const override { return false; }
};

}  // namespace

void buildMenu(eng::Scene&) {
  kit::camera(eng::Color::rgb(0xB8F0CF));
  kit::sprite("Background", "menus/menu_background", {0, 0}, -10).get<eng::SpriteRenderer>()->size = {13.34f, 7.5f};

  eng::Object& titles = eng::Object::create("Titles");
  auto& chapterTitles = titles.add<LanguageChapterTitle>();
  chapterTitles.bgSound = {"MusicMenu"};
  chapterTitles.startMenu = "Menu_Intro";
  const std::array<const char*, 8> codes = {"es", "en", "de", "fr", "pt", "ru", "it", "ko"};
  for (std::string_view n : kChapterNames)
    for (const char* c : codes) chapterTitles.chapterTitle.push_back("menus/titles/" + std::string(n) + "_" + c);

  // Positions are given for a square screen; each button widens them for the real one.
  const std::array<eng::Vec2, 4> at = {{{-2.55f, 0.55f}, {-0.85f, -0.35f}, {0.85f, 0.55f}, {2.55f, -0.35f}}};
  for (int k = 0; k < 4; ++k) {
    eng::Object& button = kit::sprite("Chapter" + std::to_string(k), "menus/chapter_" + std::to_string(k), at[k], 1);
    button.add<eng::BoundsHitTarget>();
    kit::pressAnimator(button, "clickButt", "eraseButt");
    auto& b = button.add<SubMenuButton>();
    b.isMenu = true;
    b.buttonIndex = k;
    b.menuIntro = std::string(kChapterNames[static_cast<std::size_t>(k)]) + "_Intro";
    b.speed = 0.9f + 0.15f * static_cast<float>(k);
    b.floatSpanX = 0.25f;
    b.floatSpanY = 0.35f;
    // The ribbon under the button, and on it the title's words in the current language.
    kit::sprite("Ribbon", "menus/ribbon_" + std::to_string(k), {0, -1.55f}, 2, &button);
    eng::Object& title = kit::sprite("Title", "", {0, -1.55f}, 3, &button);
    chapterTitles.textImg[static_cast<std::size_t>(k)] = *title.get<eng::SpriteRenderer>();
  }

  // The picture frame that opens the jigsaw gallery, at the foot of the chapter cards (placed
  // for a square screen and widened for the real one, as the cards are).
  const eng::ScreenSize screen = eng::Engine::current().platform().screenSize();
  const float aspect = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.f;
  eng::Object& gallery = kit::sprite("LoadPuzzle", "gallery/load_button", {-3.07f * aspect, -2.65f}, 3);
  gallery.add<eng::BoundsHitTarget>();
  kit::pressAnimator(gallery, "clickButt", "eraseButt");
  gallery.add<Puzzle::LoadPuzzle>();

  // The boat that opens the bonus duel, in the opposite corner, below the last chapter's ribbon
  // (widened as the cards are, so it never reaches under the ribbon's words).
  if (eng::scenes().buildList().indexOf("Battleships")) {
    eng::Object& bonus = kit::sprite("Bonus", "menus/bonus_battleships", {3.25f * aspect, -3.02f}, 3);
    bonus.get<eng::SpriteRenderer>()->size = {1.2f, 1.2f};
    bonus.add<eng::BoundsHitTarget>();
    kit::pressAnimator(bonus, "clickButt", "eraseButt");
    bonus.add<BonusButton>();
  }
}

}  // namespace menus
