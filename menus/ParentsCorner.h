#pragma once
// The parents' corner: a small adult screen over the current scene, behind the parental gate.
// It shows the child's progress with the games' own pictures (wins and how often, the jigsaw
// pictures open) and holds what adults decide: the volumes and the mute, the language, the
// menu style, erasing the progress (asked twice), and quitting the game. It also says when the
// profile could not be saved.
#include <array>
#include <utility>
#include <vector>

#include "core/MenuStyle.h"
#include "core/SceneNames.h"
#include "core/User.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "menus/ParentsCornerTexts.h"

namespace eng {
class Image;
class Object;
class Text;
}  // namespace eng

namespace menus {

/// The way in, for every menu that offers it: the parental gate first, once for the visit,
/// then the corner over the current scene.
void OpenParentsCorner();

}  // namespace menus

class ParentsCorner : public eng::Component {
 public:
  /// A step of the volume keys, and the three volumes the corner sets.
  static constexpr float kVolumeStep = 0.1f;
  enum class Volume { Music, Effects, Voices };
  /// The corner is showing: the back key closes it and nothing under it.
  static inline bool shown = false;

  std::array<eng::Ref<eng::Image>, kGameCount> gamePictures;
  std::array<eng::Ref<eng::Text>, kGameCount> gameWins;
  std::array<eng::Ref<eng::Image>, User::PuzzleFlags> jigsawPictures;
  std::array<eng::Ref<eng::Text>, 3> volumeValues;
  eng::Ref<eng::Image> muteImage;
  eng::Ref<eng::Text> languageCode;
  eng::Ref<eng::Image> sideStyle, topStyle;
  eng::Ref<eng::Object> sideTick, topTick;
  eng::Ref<eng::Object> confirm;
  eng::Ref<eng::Object> title, notice;
  eng::Ref<eng::Text> noticeText, noticeReason;

  void ChangeVolume(Volume which, int steps);
  void CallbackMute();
  void CallbackLanguage();
  void ChooseMenuStyle(MenuStyle style);
  /// The first press asks again; only the confirmation's erase key erases.
  void CallbackErase();
  void CallbackEraseYes();
  void CallbackEraseNo();
  void CallbackQuit();
  void CallbackClose();

  /// The label says `what` in the profile's language, now and after every language change.
  eng::Object& say(CornerText what, eng::Text& label);
  /// The same for a key's label; answers the key.
  eng::Object& sayOn(CornerText what, eng::Object& key);

  /// Shows the profile and the settings as they are now.
  void Refresh();

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void saveSettings();
  void showNotice();
  bool eraseFailed_ = false;
  std::vector<std::pair<eng::Ref<eng::Text>, CornerText>> words_;
};
