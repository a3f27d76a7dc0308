// Language selection and the localised components.
#include <optional>

#include "components/Dict.h"
#include "engine/core/Lifecycle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/AutotranslatedImage.h"
#include "menus/AutotranslatedText.h"
#include "tests/game/NavigationFixture.h"

namespace {

// The accessors look widgets up by path below the "Lenguage" object and dereference the result, so
// call them only while the panel exists, after openPanel.
class Language : public test::Navigation {
 protected:
  /// Opens the language panel over the chapter menu, as the side menu's button does.
  void openPanel() {
    startAt("Menu");
    Desplegable2::Instance()->CallbackLanguage();
    // ASSERT_TRUE needs a function that returns void, so openPanel cannot hand back the panel;
    // tests look it up themselves.
    ASSERT_TRUE(framesUntil([&] { return shown("Lenguage"); }, 10));
    frames(1);
  }
  std::string title() { return find("Lenguage/Board/Title/Label")->get<eng::Text>()->text; }
  // The reference points into the open panel. Choosing a language reloads the menu and the panel
  // goes away, so don't hold on to it past that.
  Menu::LenguageButton& button(const std::string& code) {
    return *find("Lenguage/Board/Language_" + code)->get<Menu::LenguageButton>();
  }
};

TEST_F(Language, PanelTitleByCode) {
  // "la" shares its title with "es". German has no title of its own here and gets the English one,
  // as does the unknown code "xx".
  const std::pair<const char*, const char*> cases[] = {{"es", "Idioma"}, {"la", "Idioma"},   {"it", "Linguaggio"},
                                                       {"fr", "Langue"}, {"pt", "Língua"},   {"ru", "Язык"},
                                                       {"ko", "언어"},   {"en", "Language"}, {"de", "Language"},
                                                       {"xx", "Language"}};
  for (auto [code, expected] : cases) EXPECT_EQ(Menu::Lenguage::TitleFor(code), expected) << code;
}

TEST_F(Language, PanelOpensInTheProfilesLanguageWithNineLabelledButtonsAndMarksIt) {
  // Set before the menu starts, so the panel opens in this language without a button being
  // pressed.
  profile.Language = "la";
  openPanel();
  EXPECT_EQ(title(), "Idioma");
  for (const std::string& code : Main::Languages) {
    SCOPED_TRACE(code);
    const std::string button = "Lenguage/Board/Language_" + code;
    EXPECT_EQ(find(button + "/Label")->get<eng::Text>()->text, Menu::Lenguage::ButtonLabel(code));
    // Tick and picture must agree: with "la" in the profile, Language_la has the tick and the
    // "current" sprite, and the other buttons have neither.
    EXPECT_EQ(shown(button + "/Tick"), code == "la");
    EXPECT_EQ(find(button)->get<eng::Image>()->sprite, code == "la" ? "menus/language_button_current" : "menus/language_button");
  }
  // The panel's own names, not the dictionary's: German spelt right, Russian all in Cyrillic.
  EXPECT_EQ(Menu::Lenguage::ButtonLabel("de"), "DEUTSCH");
  // Written as code points because several Cyrillic capitals look just like Latin ones. A label
  // with a Latin C or P in it would read the same on screen but fail here.
  EXPECT_EQ(Menu::Lenguage::ButtonLabel("ru"), "\u0420\u0423\u0421\u0421\u041A\u0418\u0419");
  EXPECT_EQ(Mossbright::Dict::FromCode("de"), "DEUTSH") << "the dictionary keeps its table";
  EXPECT_EQ(Menu::Lenguage::ButtonLabel("xx"), "");
}

TEST_F(Language, TheSplashTellsTheParentsItsPromiseInTheirLanguage) {
  profile.Language = "de";
  startGame();
  // Time for the splash to get as far as its second panel, which carries the promise.
  seconds(4);
  EXPECT_TRUE(shown("Splash/Panel2"));
  EXPECT_EQ(find("Splash/Panel2/Promise/Label")->get<eng::Text>()->text, "Für Kinder gemacht\nKeine Werbung · Kein Netz");
}

TEST_F(Language, LatinAmericanSpanishShowsTheSpanishTitlePictures) {
  profile.Language = "la";
  startAt("Menu");
  // There is no separate "_la" picture expected: the code "la" resolves to the "_es" one.
  EXPECT_EQ(find("Chapter0/Title")->get<eng::SpriteRenderer>()->sprite, "menus/titles/ProblemWithThePipes_es");
  EXPECT_EQ(find("Chapter1/Title")->get<eng::SpriteRenderer>()->sprite, "menus/titles/Suvi'sLetter_es");
}

TEST_F(Language, MissingTitlePictureLeavesThatTitleEmpty) {
  LanguageChapterTitle titles;
  // Only English and Spanish exist in this list, so "la" can fall back to Spanish, while "de" must
  // give an empty name and not the English picture.
  titles.chapterTitle = {"menus/titles/TheGreatStorm_en", "menus/titles/TheGreatStorm_es"};
  EXPECT_EQ(titles.FindSprite("TheGreatStorm", "la"), "menus/titles/TheGreatStorm_es");
  EXPECT_EQ(titles.FindSprite("TheGreatStorm", "de"), "");
  // "GreatStorm_en" is the tail of the first entry, so a search by substring or ending would
  // wrongly find it.
  EXPECT_EQ(titles.FindSprite("GreatStorm", "en"), "") << "the whole name must match";
}

TEST_F(Language, ChoosingTheLanguageInUseStillStopsSoundsReloadsAndReplaysTheIntroduction) {
  openPanel();
  // Taken after the panel opens, because starting the menu may already have played the
  // introduction. Only the growth from here on counts.
  const int intros = count("narration:Menu_Intro");
  Menu::Lenguage& panel = *find("Lenguage")->get<Menu::Lenguage>();
  panel.CallbackLenguageButton(&button("en"));
  panel.CallbackLenguageButton(&button("fr"));  // a second tap during the reload changes nothing
  // One stop for two taps, and "en" in the profile below, show that the "fr" tap was dropped.
  EXPECT_EQ(count("stopAll"), 1);
  ASSERT_TRUE(framesUntil([&] { return !find("Lenguage"); }, 10));
  frames(1);
  EXPECT_EQ(profile.Language, "en");
  EXPECT_EQ(count("narration:Menu_Intro"), intros + 1);
}

TEST_F(Language, ACodeOutsideTheGamesLanguagesChangesNothingButStillAnnouncesAndReloads) {
  openPanel();
  std::vector<std::string> heard;
  Menu::Lenguage::OnLenguageChange.subscribe(this, [&](const std::string& c) { heard.push_back(c); });
  // A real button is borrowed and given a code outside the list, so the bad code travels the same
  // path as an ordinary tap.
  Menu::LenguageButton& odd = button("it");
  odd.code = "xx";
  const int savesBefore = saves;
  find("Lenguage")->get<Menu::Lenguage>()->CallbackLenguageButton(&odd);
  EXPECT_EQ(profile.Language, "en");
  // An unknown code must leave the file alone as well as the language in memory. Listeners still
  // hear the raw "xx".
  EXPECT_EQ(saves, savesBefore);
  EXPECT_EQ(heard, std::vector<std::string>{"xx"});
  EXPECT_TRUE(eng::log::contains("Language \"xx\" is not one of the game's languages"));
  ASSERT_TRUE(framesUntil([&] { return !find("Lenguage"); }, 10)) << "the menu reloads all the same";
}

TEST_F(Language, LocalisedComponentsTakeTheirRowOrKeepWhatWasAuthored) {
  profile.Language = "ko";
  startAt("Menu");
  // Built as a scene builds them: every field is set before they wake.
  std::optional<eng::BuildScope> scope(std::in_place);
  auto make = [&](const std::string& authored, std::vector<TextTranslation> rows, bool rich) {
    eng::Object& o = eng::Object::create("Label");
    auto& t = o.add<eng::Text>(authored);
    // Switched off by hand, so that richText being true at the end can only come from
    // AutotranslatedRichText.
    t.richText = false;
    if (rich)
      o.add<AutotranslatedRichText>().translations = std::move(rows);
    else
      o.add<AutotranslatedText>().translations = std::move(rows);
    return eng::Ref<eng::Text>(t);
  };
  eng::Ref<eng::Text> plain = make("Play", {{"en", "Play"}, {"ko", "놀기"}, {"ko", "second row"}}, false);
  eng::Ref<eng::Text> rich = make("<b>Story</b>", {{"ko", "<b>이야기</b>"}}, true);
  // Has a row for French only. With "ko" in the profile nothing matches, and the authored text
  // must survive.
  eng::Ref<eng::Text> none = make("Authored", {{"fr", "Auteur"}}, false);
  eng::Object& picture = eng::Object::create("Picture");
  picture.add<eng::Image>("menus/lock");
  picture.add<AutotranslatedImage>().translations = {{"en", "menus/back_0"}, {"ko", "menus/back_3"}};
  // Ending the build scope lets the objects wake, now that their rows are in place. The frames
  // after it give them time to apply the translation.
  scope.reset();
  frames(2);
  EXPECT_EQ(plain->text, "놀기") << "the first row of the code wins";
  EXPECT_EQ(rich->text, "<b>이야기</b>");
  EXPECT_TRUE(rich->richText);
  EXPECT_EQ(none->text, "Authored");
  EXPECT_EQ(picture.get<eng::Image>()->sprite, "menus/back_3");
}

TEST_F(Language, LocalisedTextWaitsForTheProfileUnlessAskedAtOnce) {
  bool ready = false;
  // The lambda reads the local flag by reference, so setting ready to true later opens the gate
  // without installing a new hook. It goes in before the menu starts.
  seams::profile().Ready = [&] { return ready; };
  startAt("Menu");
  std::optional<eng::BuildScope> scope(std::in_place);
  eng::Object& o = eng::Object::create("Label");
  auto& t = o.add<eng::Text>("Play");
  auto& tr = o.add<AutotranslatedText>();
  tr.translations = {{"en", "Play!"}};
  scope.reset();
  frames(3);
  EXPECT_EQ(t.text, "Play") << "nothing before the profile is loaded";
  ready = true;
  frames(1);
  EXPECT_EQ(t.text, "Play!");
  tr.translations = {{"en", "Now"}};
  // UpdateText writes the new row straight away: no frame runs between this call and the checks.
  tr.UpdateText();
  EXPECT_TRUE(tr.marked);
  EXPECT_EQ(t.text, "Now");
}

}  // namespace
