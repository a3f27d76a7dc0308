/*
 * Assembles the opening scene: a white camera and a canvas with two panels and a veil over them.
 * The Splash component is added early but receives its references at the end, once the objects
 * exist; from its start on, it alone decides what is visible.
 */
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/AutotranslatedText.h"
#include "menus/MenuScenes.h"
#include "menus/SceneKit.h"
#include "menus/Splash.h"

namespace menus {

void buildSplash() {
  using eng::Vec2;
  kit::camera(eng::Color::white());
  // Above the side menu: nothing but the panels shows until the lobby.
  eng::Object& root = kit::canvas("Splash", 70);
  auto& splash = root.add<Menu::Splash>();

  eng::Object& studio = kit::rect("Panel1", root, {0.5f, 0.5f}, {1334, 750}, {0, 0});
  // Makes the panel follow the canvas on screens of another shape than 1334 by 750.
  eng::RectTransform::of(studio).stretch();
  studio.add<eng::Image>().color = eng::Color::rgb(0xA9D1FF);
  kit::image("Logo", studio, "menus/splash_studio", {0.5f, 0.5f}, {420, 420}, {0, 40});
  // A label fills its parent, so this extra rectangle is what gives the name its place and size.
  eng::Text& name = kit::label(kit::rect("Name", studio, {0.5f, 0.5f}, {900, 90}, {0, -240}), "Mossbright Studio", 64,
                               eng::Color::rgb(0x174A8C));
  (void)name;

  eng::Object& promise = kit::rect("Panel2", root, {0.5f, 0.5f}, {1334, 750}, {0, 0});
  eng::RectTransform::of(promise).stretch();
  promise.add<eng::Image>().color = eng::Color::rgb(0xFFF0B3);
  kit::image("Badge", promise, "menus/splash_children", {0.5f, 0.5f}, {360, 360}, {0, 80});
  // The promise to the parents, in their language.
  eng::Text& words = kit::label(kit::rect("Promise", promise, {0.5f, 0.5f}, {1100, 160}, {0, -210}),
                                "Made for children\nNo ads · No network", 54, eng::Color::rgb(0x9A7412));
  words.minFontSize = 40;
  // The table goes on the label's own object, next to its Text. Latin needs its own row although
  // the words are Spanish, because the lookup compares codes exactly.
  words.object().add<AutotranslatedText>().translations = {
      {"es", "Hecho para niños\nSin anuncios · Sin red"},
      {"la", "Hecho para niños\nSin anuncios · Sin red"},
      {"en", "Made for children\nNo ads · No network"},
      {"de", "Für Kinder gemacht\nKeine Werbung · Kein Netz"},
      {"fr", "Fait pour les enfants\nSans pub · Sans réseau"},
      {"pt", "Feito para crianças\nSem anúncios · Sem rede"},
      {"ru", "Сделано для детей\nБез рекламы · Без сети"},
      {"it", "Fatto per i bambini\nNiente pubblicità · Niente rete"},
      {"ko", "어린이를 위해 만들었어요\n광고 없음 · 네트워크 없음"}};

  eng::Object& veil = kit::rect("Foreground", root, {0.5f, 0.5f}, {1334, 750}, {0, 0});
  eng::RectTransform::of(veil).stretch();
  auto& white = veil.add<eng::Image>();
  // The veil stays over the panels even at alpha 0, so it must not catch taps.
  white.raycastTarget = false;

  splash.foreground = white;
  splash.panel1 = studio;
  splash.panel2 = promise;
  splash.mossbrightyeah = {"SplashJingle"};
  // Sequence hides this panel too, but only once it runs; until then it would be active along with
  // the first.
  promise.setActive(false);
}

}  // namespace menus
