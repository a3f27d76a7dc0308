#pragma once
// The splash of the first scene: two panels in turn behind a white veil, then the lobby.
#include "core/seams/Sound.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Object;
}  // namespace eng

namespace Menu {

class Splash : public eng::Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  eng::Ref<eng::Image> foreground;  ///< the white veil in front of the panels
  eng::Ref<eng::Object> panel1, panel2;
  SoundClip mossbrightyeah;  ///< the jingle of the second panel

 protected:
  void start() override;

 private:
  eng::Routine Sequence();
  eng::Routine FadeVeil(float from, float to);
};

}  // namespace Menu
