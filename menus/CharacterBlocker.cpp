/*
 * Picks the sprite once, at start, from the chapter chosen in the sub-menu.
 */
#include "menus/CharacterBlocker.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/SubMenuCreator.h"

void CharacterBlocker::start() {
  eng::SpriteRenderer* r = get<eng::SpriteRenderer>();
  if (!r) return;
  const int chapter = SubMenuCreator::index;
  const bool own = chapter >= 0 && chapter < static_cast<int>(chapterPictures.size()) &&
                   !chapterPictures[static_cast<std::size_t>(chapter)].empty();
  // Chapters count from 0: without a picture of its own, index 3 takes blockers[1] and index 2
  // blockers[0].
  r->sprite = own ? chapterPictures[static_cast<std::size_t>(chapter)] : chapter > 2 ? blockers[1] : blockers[0];
}
