#pragma once
// The gallery's pictures: two per game, picture i = gameID x 2 + k, drawn as
// assets/art/puzzle/picture_<ii>.svg.
#include <string>
#include <vector>

namespace Puzzle {

/// Pictures in the gallery: one for each of the profile's jigsaw flags.
inline constexpr int kPictureCount = 40;

/// The sprite name of picture i ("puzzle/picture_07").
std::string pictureSprite(int i);
/// The sprite names of every picture in flag order; a picture missing from this build is
/// logged and left empty, and its slot shows as locked.
std::vector<std::string> galleryPictures();

}  // namespace Puzzle
