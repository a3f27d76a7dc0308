#pragma once
// A plain win-or-lose screen with a restart and a return control. Whoever shows it sets
// `level` (the level that ended) before its first frame; without it the screen says so in the
// log and offers only the return control.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Level;

namespace Menu {

class FinishScreen : public eng::Component {
 public:
  static inline eng::Ref<Level> level;

  eng::Ref<eng::Object> subsceneParent;
  eng::Ref<eng::Object> winText, loseText;
  std::string winAudio, loseAudio;  ///< narration clip names
  eng::Ref<eng::Object> restartControl;  ///< hidden when no level is known

  /// Replays the level and removes this screen on the next frame.
  void RestartCallback();
  /// Back to the chapter menu.
  void ReturnCallback();

 protected:
  void start() override;
};

}  // namespace Menu
