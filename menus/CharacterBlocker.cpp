#include "menus/CharacterBlocker.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/SubMenuCreator.h"

void CharacterBlocker::start() {
  if (eng::SpriteRenderer* r = get<eng::SpriteRenderer>()) r->sprite = SubMenuCreator::index > 2 ? blockers[1] : blockers[0];
}
