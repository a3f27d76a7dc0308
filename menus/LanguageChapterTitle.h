#pragma once
// The chapter menu's titles in the profile's language, its music and its introduction (spoken
// the first time the menu opens in a run, and again after each language choice).
#include <array>
#include <string>
#include <vector>

#include "core/seams/Sound.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}

class LanguageChapterTitle : public eng::Component {
 public:
  static inline bool played = false;
  /// Every chapter title picture of every language (sprite paths; the file name is matched).
  std::vector<std::string> chapterTitle;
  std::array<eng::Ref<eng::SpriteRenderer>, 4> textImg;
  SoundClip bgSound;
  std::string startMenu;  ///< narration clip name
  std::array<std::string, 4> chapterName;
  std::string lang;

  void SetChapterTitle();
  std::string GetLanguage() const;
  /// The title picture `str`_`lang` ("la" uses the Spanish pictures), or "" when there is none.
  std::string FindSprite(const std::string& str, const std::string& language) const;

 protected:
  void awake() override;
  void start() override;
};
