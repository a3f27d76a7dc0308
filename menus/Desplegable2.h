#pragma once
// The in-game side menu: one overlay that lives for the whole run. In the menus it shows an
// options button that unfolds a language, a sound and a parents' button; during play, in the sub-menu and
// in the gallery it shows a back button in the current character's look. Buttons glide to
// invisible place-holders (the fields ending in TP) instead of jumping.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace eng
class Level;

class Desplegable2 : public Singleton<Desplegable2> {
 public:
  using DesplegableEvent = eng::Event<Desplegable2*>;
  static inline DesplegableEvent ClickLanguage, ClickCards, ClickBack;
  /// The main camera's object, remembered when the cards event is raised.
  static inline eng::Ref<eng::Object> cameraCache;

  float speed = 0.25f;  ///< seconds of every glide
  bool collapsed = true;
  bool clear = false;
  eng::Ref<eng::Image> soundImage;
  std::string soundOn, soundOff;
  eng::Ref<eng::Text> languageText;
  eng::Ref<eng::RectTransform> backgroundT, backgroundTP;
  eng::Ref<eng::RectTransform> optionsT, optionsTP;
  eng::Ref<eng::RectTransform> backT, backTP;
  eng::Ref<eng::RectTransform> languageT, languageTP;
  eng::Ref<eng::RectTransform> soundT, soundTP;
  eng::Ref<eng::RectTransform> parentsT, parentsTP;  ///< the way into the parents' corner
  eng::Ref<eng::Image> backButton;
  std::array<std::string, 6> backButtonSprites;

  void CallbackOptions();
  void CallbackSound();
  void CallbackLanguage();
  /// Opens the parents' corner, behind the parental gate.
  void CallbackParents();
  void CallbackBack();
  void CallbackCards();

  /// A mini-game's introduction starts: nothing is shown.
  void OnTransitionLevel(Level* level);
  /// Play starts (also the sub-menu and the gallery): the back button in the character's look.
  void OnStartLevel(Level* level);
  /// A game ended or back was pressed: the folded options after a short pause.
  void OnEndLevel(Level* level);

  /// The language label shows the profile's code in capitals.
  void UpdateLanguage();
  /// True while a ShowMenu is waiting to bring the options back.
  bool showMenuPending() const;

 protected:
  void OnAwakeCallback() override;
  void onDestroy() override;

 private:
  eng::Routine ShowMenu();
  /// Moves the follower onto the target over `speed` seconds; with `show` it fades out on the
  /// way and is then shown or hidden, without it it ends exactly on the target.
  eng::Routine Follow(eng::Ref<eng::RectTransform> follower, eng::Ref<eng::RectTransform> target, std::optional<bool> show);
  void glide(const eng::Ref<eng::RectTransform>& follower, const eng::Ref<eng::RectTransform>& target,
             std::optional<bool> show = std::nullopt);
  /// Stops every glide, and the pending ShowMenu: the newer state wins.
  void stopGlides(bool alsoShowMenu = true);
  void showSoundPicture(bool muted);
  void playClick();
  bool subscribed_ = false;
  eng::RoutineHandle showMenu_;
  std::vector<eng::RoutineHandle> glides_;
};
