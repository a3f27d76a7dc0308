#pragma once
// GameTransition: dresses the game root's introduction panel in the look of the character who
// leads the game: the tint of the panel's second child, the picture of its third child (the
// play button), the camera icon and the introduction music.
#include <array>
#include <string>

#include "core/Characters.h"
#include "core/seams/Sound.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GameTransition : public eng::Component {
 public:
  /// The character whose look the transition screen and the side menu take.
  static inline Characters characters = Characters::Nilo;

  std::array<eng::Color, kCharacterCount> charactersColors{};
  std::array<std::string, kCharacterCount> playButtons{};
  std::array<std::string, kCharacterCount> camIcons{};
  /// Shown instead of a camera icon whose picture is not in this build.
  std::array<std::string, kCharacterCount> camIconFallbacks{};
  SoundClip transitionClip;

  /// Applies the current character's look on the next frame.
  void ChangeTransition();

 private:
  eng::Routine Apply();
};

namespace presentation {

/// The six looks from the character table: tints, play buttons, camera icons and the music.
void setCharacterLooks(GameTransition& transition);

}  // namespace presentation
