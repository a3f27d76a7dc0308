/*
 * Lists the gallery's sprite names by number and checks that the drawing behind each one exists.
 */
#include "games/Puzzle/GalleryPictures.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace Puzzle {

std::string pictureSprite(int i) { return fmt::format("puzzle/picture_{:02}", i); }

std::vector<std::string> galleryPictures() {
  std::vector<std::string> names;
  int missing = 0;
  for (int i = 0; i < kPictureCount; ++i) {
    std::string name = pictureSprite(i);
    if (!eng::resources::find("art/" + name + ".svg")) {
      ++missing;
      // The empty name is still added to the list: leaving it out would move later pictures onto
      // the wrong flags.
      name.clear();
    }
    names.push_back(std::move(name));
  }
  if (missing > 0)
    eng::log::warn("Puzzle: {} of the {} gallery pictures are missing from assets/art/puzzle/; their slots show as locked", missing,
                   kPictureCount);
  return names;
}

}  // namespace Puzzle
