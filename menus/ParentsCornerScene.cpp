/*
 * Lays out the parents' corner: a board with the child's progress on the left, the volumes, mute
 * and other choices on the right, a notice strip over the title, and a separate canvas for the
 * erase question. The builders create mostly empty labels and neutral pictures and store
 * references to them in the ParentsCorner component; its Refresh later fills in text, tints and
 * ticks. Fixed words are registered through say and sayOn, so they follow the language. The
 * component must exist before the builders run, since they all write into it or bind keys to it.
 */
#include <string>

#include "core/SceneNames.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/MenuScenes.h"
#include "menus/ParentsCorner.h"
#include "menus/SceneKit.h"

namespace menus {
namespace {

using eng::Vec2;
const eng::Color kInk = eng::Color::rgb(0x174A8C);
// Used as the anchor of nearly everything here, so positions are offsets from the middle of the
// parent, with y growing upwards.
const Vec2 kCentre{0.5f, 0.5f};

/// A word on the board, left-aligned in its box unless told otherwise.
eng::Text& words(eng::Object& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size, float fontSize,
                 eng::TextAnchor align = eng::TextAnchor::MiddleLeft) {
  eng::Text& t = kit::label(kit::rect(name, parent, kCentre, size, at), text, fontSize, kInk);
  t.alignment = align;
  // Longer translations may shrink to 60 percent of the asked size: 30 goes down to 18 at the
  // least.
  t.minFontSize = fontSize * 0.6f;
  return t;
}

/// A key of the corner: the gate's key picture, stretched with even outlines, with its word.
eng::Object& key(eng::Object& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size, float fontSize = 32) {
  eng::Object& k = kit::image(name, parent, "menus/parental_key", kCentre, size, at);
  auto& img = *k.get<eng::Image>();
  // Sliced drawing keeps the 40-wide borders unstretched, so one picture serves both the 72 by 72
  // and the 440 by 72 keys.
  img.type = eng::ImageType::Sliced;
  img.sliceBorder = {40, 40, 40, 40};
  eng::Text& t = kit::label(k, text, fontSize, kInk);
  t.minFontSize = fontSize * 0.6f;
  // Insets the word by 12 at each side and 6 above and below: a 200 by 72 key gives it 176 by 60.
  eng::RectTransform::of(t.object()).place(kCentre, {size.x - 24, size.y - 12}, {0, 0});
  return k;
}

// For actions that need an argument, such as a volume and a step; plain member functions go
// through kit::onClick. The corner is held by a checked reference, so a late press finds nothing
// to act on.
template <class F> void onPress(eng::Object& button, ParentsCorner& corner, F action) {
  button.add<eng::Button>().onClick.subscribe(&corner, [c = eng::Ref<ParentsCorner>(corner), action] {
    if (ParentsCorner* p = c.get()) action(*p);
  });
}

void progress(eng::Object& board, ParentsCorner& corner) {
  corner.say(CornerText::Progress, words(board, "GamesTitle", "", {-300, 270}, {600, 44}, 30));
  // One row a chapter, in the order of the chapter's way; the count of wins under each picture.
  for (int g = 0; g < kGameCount; ++g) {
    // The remainder gives the column and the whole division the row. The first game of the second
    // chapter has g = kScenesPerChapter, so it lands at x = -532, y = 117.
    const float x = -532.f + 116.f * static_cast<float>(g % kScenesPerChapter);
    const float y = 205.f - 88.f * static_cast<float>(g / kScenesPerChapter);
    eng::Object& cell = kit::rect("Game" + std::to_string(g), board, kCentre, {110, 86}, {x, y});
    // The picture is moved left and up in its cell to leave the lower right corner for the count.
    // Its file is chosen by the game's index, the same index Refresh uses for gamePictures and
    // gameWins.
    eng::Object& pic = kit::image("Picture", cell, "menus/games/game_" + std::to_string(g), kCentre, {66, 66}, {-20, 8});
    pic.get<eng::Image>()->preserveAspect = true;
    pic.get<eng::Image>()->raycastTarget = false;
    corner.gamePictures[static_cast<std::size_t>(g)] = *pic.get<eng::Image>();
    corner.gameWins[static_cast<std::size_t>(g)] =
        words(cell, "Wins", "", {38, -22}, {44, 36}, 26, eng::TextAnchor::MiddleCenter);
  }
  corner.say(CornerText::Pictures, words(board, "PicturesTitle", "", {-300, -116}, {600, 40}, 28));
  for (std::size_t p = 0; p < corner.jigsawPictures.size(); ++p) {
    // Ten pictures a row, 60 apart, rows 42 apart: p = 13 is column 3 of the second row, at x =
    // -390, y = -196.
    const float x = -570.f + 60.f * static_cast<float>(p % 10);
    const float y = -154.f - 42.f * static_cast<float>(p / 10);
    // File numbers have two digits, so p = 7 needs the added zero for "puzzle/picture_07" while p
    // = 13 gives "puzzle/picture_13".
    const std::string name = (p < 10 ? "puzzle/picture_0" : "puzzle/picture_") + std::to_string(p);
    eng::Object& pic = kit::image("Jigsaw" + std::to_string(p), board, name, kCentre, {50, 37}, {x, y});
    pic.get<eng::Image>()->raycastTarget = false;
    corner.jigsawPictures[p] = *pic.get<eng::Image>();
  }
}

void sound(eng::Object& board, ParentsCorner& corner) {
  const std::pair<ParentsCorner::Volume, CornerText> rows[] = {{ParentsCorner::Volume::Music, CornerText::Music},
                                                               {ParentsCorner::Volume::Effects, CornerText::Effects},
                                                               {ParentsCorner::Volume::Voices, CornerText::Voices}};
  // Moves down 78 a row: 262, 184 and 106 for the volumes, which leaves y = 28 for the mute row
  // after the loop.
  float y = 262;
  for (auto [which, title] : rows) {
    const std::string n = std::to_string(static_cast<int>(which));
    corner.say(title, words(board, "VolumeTitle" + n, "", {150, y}, {210, 60}, 30));
    // The handler copies which, since the loop variable is gone by the time a key is pressed. The
    // keys pass a count of steps, not an amount; ChangeVolume multiplies it by kVolumeStep.
    onPress(key(board, "Quieter" + n, "-", {305, y}, {72, 72}, 44), corner, [which](ParentsCorner& c) { c.ChangeVolume(which, -1); });
    corner.volumeValues[static_cast<std::size_t>(which)] =
        words(board, "Volume" + n, "", {412, y}, {130, 60}, 30, eng::TextAnchor::MiddleCenter);
    onPress(key(board, "Louder" + n, "+", {519, y}, {72, 72}, 44), corner, [which](ParentsCorner& c) { c.ChangeVolume(which, 1); });
    y -= 78;
  }
  corner.say(CornerText::Sound, words(board, "SoundTitle", "", {150, y}, {210, 60}, 30));
  // The picture is only a start value; Refresh swaps it for the real sound state.
  eng::Object& mute = kit::image("Mute", board, "menus/sound_on", kCentre, {80, 80}, {305, y});
  corner.muteImage = *mute.get<eng::Image>();
  kit::onClick(mute, corner, &ParentsCorner::CallbackMute);
}

void choices(eng::Object& board, ParentsCorner& corner) {
  corner.say(CornerText::Language, words(board, "LanguageTitle", "", {150, -50}, {210, 60}, 30));
  eng::Object& language = key(board, "Language", "", {412, -50}, {200, 72});
  // Neither pointer is checked, so this relies on key() giving each key a child named "Label" that
  // carries a Text. The code of the language is written there by Refresh, not through say, as it
  // is no translated word.
  corner.languageCode = *language.find("Label")->get<eng::Text>();
  kit::onClick(language, corner, &ParentsCorner::CallbackLanguage);

  corner.say(CornerText::Menu, words(board, "MenuTitle", "", {150, -128}, {210, 60}, 30));
  eng::Object& side = corner.sayOn(CornerText::SideMenu, key(board, "SideMenu", "", {350, -128}, {150, 72}, 28));
  eng::Object& top = corner.sayOn(CornerText::TopMenu, key(board, "TopMenu", "", {520, -128}, {150, 72}, 28));
  // The style is shown by tinting the whole key picture, so the references point at the keys' own
  // images.
  corner.sideStyle = *side.get<eng::Image>();
  corner.topStyle = *top.get<eng::Image>();
  // Pairs each key with the corner's slot for its tick, as pointers, so that the loop fills the
  // members themselves. Both ticks are made here, and Refresh leaves only the one of the style in
  // use active.
  for (auto [button, tick] : {std::pair{&side, &corner.sideTick}, std::pair{&top, &corner.topTick}}) {
    eng::Object& t = kit::image("Tick", *button, "menus/language_tick", {1, 1}, {44, 44}, {-6, -6});
    // The tick overlaps the key's corner and must let presses through to the key.
    t.get<eng::Image>()->raycastTarget = false;
    *tick = t;
  }
  onPress(side, corner, [](ParentsCorner& c) { c.ChooseMenuStyle(MenuStyle::Side); });
  onPress(top, corner, [](ParentsCorner& c) { c.ChooseMenuStyle(MenuStyle::DropDown); });

  eng::Object& erase = corner.sayOn(CornerText::Erase, key(board, "Erase", "", {335, -210}, {440, 72}, 30));
  // Only the sprite is replaced; the sliced borders set by key() stay in force for the warning
  // picture.
  erase.get<eng::Image>()->sprite = "menus/parental_key_warn";
  kit::onClick(erase, corner, &ParentsCorner::CallbackErase);
  eng::Object& quit = corner.sayOn(CornerText::Quit, key(board, "Quit", "", {335, -290}, {440, 72}, 30));
  kit::onClick(quit, corner, &ParentsCorner::CallbackQuit);
}

/// The second question before erasing: a panel of its own over the whole corner, so nothing
/// else can be pressed while it asks.
void confirmation(ParentsCorner& corner) {
  // Order 95 puts the question above the corner's 90 and below the gate's 120.
  eng::Object& root = kit::canvas("ParentsCornerConfirm", 95);
  eng::Object& veil = kit::rect("Shade", root, kCentre, {1334, 750}, {0, 0});
  eng::RectTransform::of(veil).stretch();
  veil.add<eng::Image>().color = eng::Color::rgb(0x2E3A46, 0.6f);
  eng::Object& panel = kit::image("Panel", root, "menus/language_board", kCentre, {720, 340}, {0, 0});
  panel.get<eng::Image>()->preserveAspect = false;
  corner.say(CornerText::EraseAsk, words(panel, "Question", "", {0, 60}, {620, 130}, 38, eng::TextAnchor::MiddleCenter));
  eng::Object& yes = corner.sayOn(CornerText::EraseYes, key(panel, "Yes", "", {-150, -90}, {240, 86}, 34));
  yes.get<eng::Image>()->sprite = "menus/parental_key_warn";
  kit::onClick(yes, corner, &ParentsCorner::CallbackEraseYes);
  kit::onClick(corner.sayOn(CornerText::EraseNo, key(panel, "No", "", {150, -90}, {240, 86}, 34)), corner,
               &ParentsCorner::CallbackEraseNo);
  // The corner needs this reference both to show and hide the question and to destroy it, since a
  // root canvas does not go with the corner's own object.
  corner.confirm = root;
  // Stays hidden until CallbackErase shows it.
  root.setActive(false);
}

/// Over the title, when the profile could not be saved: what happened, what to do, and why.
void notice(eng::Object& board, ParentsCorner& corner) {
  // Has the same centre as the title, which is why showNotice shows one and hides the other.
  eng::Object& strip = kit::image("Notice", board, "menus/parental_key_warn", kCentre, {1000, 70}, {-40, 318});
  auto& img = *strip.get<eng::Image>();
  img.type = eng::ImageType::Sliced;
  img.sliceBorder = {30, 30, 30, 30};
  corner.noticeText = words(strip, "Text", "", {0, 11}, {940, 32}, 24, eng::TextAnchor::MiddleCenter);
  eng::Text& reason = words(strip, "Reason", "", {0, -18}, {940, 22}, 16, eng::TextAnchor::MiddleCenter);
  reason.bold = false;
  corner.noticeReason = reason;
  corner.notice = strip;
  strip.setActive(false);
}

}  // namespace

void buildParentsCorner(eng::Scene&) {
  // Under the gate and the language panel it opens, over every menu; the shade takes every
  // press meant for what lies under it.
  eng::Object& root = kit::canvas("ParentsCorner", 90);
  auto& corner = root.add<ParentsCorner>();
  eng::Object& shade = kit::rect("Shade", root, kCentre, {1334, 750}, {0, 0});
  eng::RectTransform::of(shade).stretch();
  shade.add<eng::Image>().color = eng::Color::rgb(0x2E3A46, 0.7f);

  eng::Object& board = kit::image("Board", root, "menus/language_board", kCentre, {1280, 720}, {0, 0});
  board.get<eng::Image>()->preserveAspect = false;
  // The answer of say is the label's object; its parent is the "Title" box, so hiding corner.title
  // takes the box and the word away together.
  corner.title = *corner.say(CornerText::Title, words(board, "Title", "", {-40, 318}, {900, 60}, 44, eng::TextAnchor::MiddleCenter)).parent();
  progress(board, corner);
  sound(board, corner);
  choices(board, corner);
  eng::Object& close = kit::image("Close", board, "menus/language_close", {1, 1}, {88, 88}, {-44, -44});
  kit::onClick(close, corner, &ParentsCorner::CallbackClose);
  notice(board, corner);
  confirmation(corner);
}

}  // namespace menus
