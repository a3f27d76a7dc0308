#pragma once
// The drop-down panel: the other menu a parent can choose instead of the side menu. A row of
// buttons along the top: in the menus an options button that unfolds the entries (language,
// sound, the parents' corner), during play a return button to the chapter menu, and a backing
// panel that stretches to the last button shown.
//
// Every button is a pair: a place-holder in the grid (the fields ending in Pos, children of
// groupPos) and the button the child sees (ending in Display, children of groupDisplay), which
// glides to its place-holder. The two groups are rectangles of the same size at the same place,
// so a place-holder's anchored position is where its button rests.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class GridLayout;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace eng
class GridLayoutResize;
class Level;

class Desplegable : public Singleton<Desplegable> {
 public:
  using DesplegableEvent = eng::Event<Desplegable*>;
  /// The language entry was pressed; whoever places the panel opens the language panel.
  static inline DesplegableEvent ClickLenguage;

  bool forceCanvas = true;
  float moveDuration = 0.4f;  ///< seconds of every glide
  bool inGame = false;
  bool collapsed = true;
  eng::Ref<eng::RectTransform> groupPos;
  eng::Ref<GridLayoutResize> gridLayoutResize;
  eng::Ref<eng::Object> optionsPos, returnPos;
  std::vector<eng::Ref<eng::Object>> expandedPos;
  eng::Ref<eng::RectTransform> groupDisplay;
  eng::Ref<eng::RectTransform> backgroundDisplay;
  eng::Ref<eng::Object> optionsDisplay, returnDisplay;
  std::vector<eng::Ref<eng::Object>> expandedDisplay;
  float backgroundOffsetX = 0;
  float backgroundY = 0;
  eng::Ref<eng::Image> soundImage;
  std::string soundOn, soundOff;
  eng::Ref<eng::Text> lenguageText;

  /// The options button: unfolds or folds the entries, then the backing glide.
  void Callback();
  void CallbackLenguage();
  /// Flips the mute, shows it and keeps it in the profile.
  void CallbackSound();
  /// Leaves whatever is played for the chapter menu, every sound stopped.
  void CallbackReturn();
  /// Opens the parents' corner behind its gate.
  void CallbackParents();

  void Show();
  void Hide();
  /// Starts the backing panel's glide to the last button shown.
  void Background();
  void Options(bool active);
  void Return(bool active);

  void OnStartLevel(Level* level);
  void OnEndLevel(Level* level);
  void OnReplayLevel(Level* level);
  void OnLanguageChange(const std::string& code);

  /// The menus' face at once, folded: what a panel taken up again (the style switched back) shows.
  void ShowFolded();
  /// True once the grid has been measured and the buttons sized.
  bool resized() const { return resized_; }

 protected:
  void OnAwakeCallback() override;
  void onDestroy() override;

 private:
  void ResizeDisplay();
  void Expand();
  void Collapse();
  void hideExpanded();
  void stopGlides();
  bool inUse() const;
  void playClick();
  eng::Routine WaitForGrid();
  eng::Routine FollowRoutine(eng::Ref<eng::Object> t1, eng::Vec2 start, eng::Ref<eng::Object> t2, bool finalActive);
  eng::Routine BackgroundRoutine();
  bool subscribed_ = false;
  bool resized_ = false;
  std::vector<eng::RoutineHandle> glides_;
  eng::RoutineHandle background_, pendingBackground_;
};
