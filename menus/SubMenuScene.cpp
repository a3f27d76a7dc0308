/*
 * Builds the sub-menu around one SubMenuCreator: it fills the picture tables, makes the game
 * buttons and registers their renderers, so that the creator can dress them when it starts. The
 * story button, its label and the two character blockers stand apart from that. During the build
 * only the storm depends on the chosen chapter, so index must be set before the scene is built.
 */
#include <array>

#include "core/SceneNames.h"
#include "engine/core/Object.h"
#include "engine/render/BoundsHitTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "menus/AutotranslatedText.h"
#include "menus/CharacterBlocker.h"
#include "menus/HistoyMode.h"
#include "menus/MenuScenes.h"
#include "menus/SceneKit.h"
#include "menus/SubMenuButton.h"
#include "menus/SubMenuCreator.h"
#include "presentation/Scenery.h"

namespace menus {
namespace {
constexpr int kStormChapter = 3;  // "TheGreatStorm"
}  // namespace

void buildSubMenu(eng::Scene&) {
  kit::camera(eng::Color::rgb(0xD7DEE5));
  // The size is in world units and equals the camera's reference view.
  kit::sprite("Background", "menus/submenu_background", {0, 0}, -10).get<eng::SpriteRenderer>()->size = {13.34f, 7.5f};

  eng::Object& root = eng::Object::create("SubMenu");
  auto& creator = root.add<SubMenuCreator>();
  creator.backgroundSound = {"MusicMenu"};
  creator.narrationClip = "SubMenu_Intro";
  // The badges say who plays the game with the child: the chapter's own friend, or the friend
  // who comes to help.
  const std::array<std::array<const char*, 2>, 4> friends = {{{"nilo", "brax"}, {"suvi", "heli"}, {"brax", "nilo"}, {"heli", "keld"}}};
  // Fills all four chapters, not just the chosen one, so that a changed index needs no more than a
  // redraw.
  for (std::size_t c = 0; c < creator.subMenus.size(); ++c) {
    SubMenuData& data = creator.subMenus[c];
    data.name = std::string(kChapterNames[c]);
    // The order within a pair matters, since VariantChild picks by it: in chapter 3, button 0
    // shows child 1, "keld", and button 1 shows child 0, "heli".
    for (std::size_t v = 0; v < 2; ++v) data.variants[v] = std::string("cast/") + friends[c][v] + "/portrait";
    for (std::size_t p = 0; p < 5; ++p) {
      // Pictures are numbered across the chapters: position 3 of chapter 2 is game_13, and its
      // pressed picture goes to entry 8.
      const std::string id = std::to_string(c * 5 + p);
      data.spriteButtons[p] = "menus/games/game_" + id;
      data.spriteButtons[p + 5] = "menus/games/game_" + id + "_pressed";
    }
  }

  // Five game buttons on a gentle arc; positions are for a square screen.
  const std::array<eng::Vec2, 5> at = {{{-2.9f, 0.9f}, {-1.45f, -0.25f}, {0, 0.9f}, {1.45f, -0.25f}, {2.9f, 0.9f}}};
  for (int p = 0; p < SubMenuCreator::kButtons; ++p) {
    // SetButtons supplies the picture later, once the chapter's data is read.
    eng::Object& button = kit::sprite("Game" + std::to_string(p), "", at[static_cast<std::size_t>(p)], 1);
    button.add<eng::BoundsHitTarget>();
    // These names must match the ones SubMenuButton plays when isMenu is false.
    kit::pressAnimator(button, "clickButt_SubMenu", "eraseButt_SubMenu");
    auto& b = button.add<SubMenuButton>();
    // The default is true, which would make a click choose a chapter instead of a game.
    b.isMenu = false;
    b.buttonIndex = p;
    // Speeds run from 1.0 for the first button to 1.4 for the last, so they drift out of step.
    b.speed = 1.0f + 0.1f * static_cast<float>(p);
    b.floatSpanX = 0.2f;
    b.floatSpanY = 0.3f;
    // Children 0 and 1 are the chapter's two variants of the button; the blocker comes last.
    for (const char* variant : {"Variant0", "Variant1"}) {
      eng::Object& badge = kit::sprite(variant, "", {0.62f, 0.62f}, 2, &button);
      badge.get<eng::SpriteRenderer>()->size = {0.62f, 0.62f};
      // Both badges start hidden; HardCodedAnim later shows the one that fits the chapter.
      badge.setActive(false);
    }
    // SetButtons finds this child by its name, so the two must agree.
    kit::sprite("Blocker", "menus/lock", {0, 0}, 3, &button).setActive(false);
    // The slot must equal the buttonIndex given above, because ButtClick and ButtUp use that
    // number to find the renderer.
    creator.buttons[static_cast<std::size_t>(p)] = *button.get<eng::SpriteRenderer>();
  }

  eng::Object& story = kit::sprite("Story", "menus/story_button", {0, -2.45f}, 1);
  story.add<eng::BoundsHitTarget>();
  kit::pressAnimator(story, "clickButt_History", "eraseButt_History");
  story.add<HistoyMode>();

  eng::Object& ui = kit::canvas("Canvas", 5);
  eng::Object& storyLabel = kit::rect("StoryLabel", ui, {0.5f, 0}, {400, 50}, {0, 30});
  kit::label(storyLabel, "<b>Story</b>", 34, eng::Color::rgb(0x9A7412));
  // The Text sits on the child that label() made, so the translations go on that child and not on
  // the rectangle.
  storyLabel.getInChildren<eng::Text>()->object().add<AutotranslatedRichText>().translations = {
      {"es", "<b>Historia</b>"}, {"la", "<b>Historia</b>"}, {"en", "<b>Story</b>"},  {"de", "<b>Geschichte</b>"},
      {"fr", "<b>Histoire</b>"}, {"pt", "<b>História</b>"}, {"ru", "<b>История</b>"}, {"it", "<b>Storia</b>"},
      {"ko", "<b>이야기</b>"}};

  // The storm chapter's menu lies under its storm: dark clouds, lightning, flashes and thunder.
  if (SubMenuCreator::index == kStormChapter) presentation::buildStorm("MusicStorm", "Thunder", -5, 4);

  for (float x : {-5.4f, 5.4f}) {
    eng::Object& blocker = kit::sprite("CharacterBlocker", "menus/blocker_0", {x, -2.5f}, 0);
    auto& pictures = blocker.add<CharacterBlocker>();
    pictures.blockers = {"menus/blocker_0", "menus/blocker_1"};
    pictures.chapterPictures = {"menus/blocker_0", "menus/blocker_chapter_1", "menus/blocker_chapter_2", "menus/blocker_1"};
    // Mirrors the right-hand one, so that the pair is symmetrical.
    blocker.get<eng::SpriteRenderer>()->flipX = x > 0;
  }
}

}  // namespace menus
