#pragma once
// MaskAnimator: a flip-book on a sprite mask, one picture every frameDuration seconds of game
// time; it loops, deletes rootObject at the end, or keeps the last picture.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteMask;
}

class MaskAnimator : public eng::Component {
 public:
  float frameDuration = 0.1f;
  std::vector<std::string> sprites;
  bool loop = false;
  bool selfDestroy = false;
  eng::Ref<eng::Object> rootObject;
  eng::Ref<eng::SpriteMask> mask;
  eng::RoutineHandle routine;

  /// Runs the flip-book from its first picture.
  void StartAnimation();
  /// Replaces the pictures (the next picture shown comes from these).
  void SetSprites(std::vector<std::string> newSprites) { sprites = std::move(newSprites); }
  /// Replaces the time per picture.
  void SetFrameDuration(float seconds) { frameDuration = seconds; }

 protected:
  void start() override;
  void onDestroy() override;

 private:
  eng::Routine Pass();
};
