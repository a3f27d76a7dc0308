#pragma once
// The title screen: music and a spoken greeting, a play control that leads to the chapter
// menu, and the back key that quits the application (only here).
#include "core/seams/Sound.h"
#include "engine/core/Component.h"

class Lobby : public eng::Component {
 public:
  SoundClip BackgroundClip;
  std::string LocutionClip;  ///< narration clip name

  /// The play control: a burst of stars, the score sound and the fade to "Menu".
  void PlayMenu();

 protected:
  void start() override;
  void update() override;

 private:
  bool leaving_ = false;
};
