/*
 * Music and the spoken introduction start in awake; start then copies the chapter names and gives
 * each title renderer the picture whose file name is the chapter name, an underscore and the
 * language code.
 */
#include "menus/LanguageChapterTitle.h"

#include "core/SceneNames.h"
#include "core/seams/Profile.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

void LanguageChapterTitle::awake() {
  seams::sound().PlayBackground(bgSound);
  // The flag is static, so it outlives a scene reload; Lenguage clears it after a choice.
  if (!played) {
    seams::sound().PlayNarration(startMenu);
    played = true;
  }
}

void LanguageChapterTitle::start() {
  // The names must be in place before SetChapterTitle, which builds the file names from them.
  for (std::size_t k = 0; k < chapterName.size(); ++k) chapterName[k] = std::string(kChapterNames[k]);
  SetChapterTitle();
}

std::string LanguageChapterTitle::GetLanguage() const { return seams::profile().Language(); }

void LanguageChapterTitle::SetChapterTitle() {
  lang = GetLanguage();
  for (std::size_t k = 0; k < textImg.size(); ++k) {
    eng::SpriteRenderer* r = textImg[k].get();
    if (!r) continue;
    r->sprite = FindSprite(chapterName[k], lang);
    if (r->sprite.empty()) eng::log::warn("Chapter menu: no title picture {}_{}; the title stays empty", chapterName[k], lang);
  }
}

std::string LanguageChapterTitle::FindSprite(const std::string& str, const std::string& language) const {
  const std::string wanted = str + "_" + (language == "la" ? std::string("es") : language);
  for (const std::string& path : chapterTitle) {
    const std::size_t slash = path.find_last_of('/');
    // Only the part after the last slash is compared, and it must match whole: for language "la",
    // "menus/titles/X_es" matches the name "X".
    if (path.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, wanted) == 0) return path;
  }
  return {};
}
