#pragma once
// EndPopUp: the end-of-game panel of every mini-game scene. It praises the player in the
// profile's language, takes the colours of the game's character, starts the ending music and a
// celebration effect in front of the camera, and opens the puzzle box when the win opened a new
// jigsaw picture. Its two controls belong to the level (replay and go on).
#include <array>
#include <string>
#include <string_view>

#include "core/Characters.h"
#include "core/seams/Sound.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace eng {
class Text;
class Animator;
class SpriteRenderer;
}  // namespace eng
class Level;

class EndPopUp : public eng::Component {
 public:
  eng::Ref<eng::Text> wellDoneText;
  SoundClip audioBackground;
  /// Face texture of the title's font, by character.
  std::array<std::string, kCharacterCount> textures{};
  /// Celebration effect, by character; the closing scenes use entries 0 to 4 together.
  std::array<eng::Template, kCharacterCount> particles{};
  /// The puzzle box; it has an "open" state.
  eng::Ref<eng::Animator> puzzle;
  /// The effect created for the current ending (none for a closing scene's five).
  eng::Ref<eng::Object> currObj;
  /// The shade over the finished game: in the world, so the stars fly bright above it.
  eng::Ref<eng::SpriteRenderer> dim;

  /// The title of the pop-up in a language; every code outside the table reads in English.
  static std::string_view TitleFor(std::string_view language);

  /// Dresses the pop-up for the character (0 to 5) right after it was shown.
  void SetEndColor(int currCharacter);
  /// Opens the puzzle box: the win opened a new jigsaw picture.
  void PuzzleAnim();

 protected:
  void onEnable() override;

 private:
  bool titleSet_ = false;
};

namespace menus {

/// Builds a hidden end-of-game pop-up for the level (panel, title, replay and continue
/// controls bound to the level, puzzle box) on a canvas of its own, and sets level.endPopUp.
EndPopUp& buildEndPopUp(Level& level);

}  // namespace menus
