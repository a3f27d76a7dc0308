/*
 * Finds a character's colours by number and falls back to a neutral look.
 */
#include "presentation/CharacterLooks.h"

#include "engine/core/Log.h"

const CharacterLook& characterLook(int characterIndex, const char* who) {
  if (characterIndex >= 0 && characterIndex < kCharacterCount)
    return kCharacterLooks[static_cast<std::size_t>(characterIndex)];
  eng::log::error("{}: character {} is not one of the {} looks; using Extra", who, characterIndex, kCharacterCount);
  // Picks the overload that takes Characters, so this does not recurse.
  return characterLook(Characters::Extra);
}
