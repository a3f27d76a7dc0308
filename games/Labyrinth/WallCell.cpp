#include "games/Labyrinth/WallCell.h"

namespace Labyrinth {

std::string_view spriteName(WallSprite s) {
  switch (s) {
    case WallSprite::wall: return "wall";
    case WallSprite::endWall: return "endWall";
    case WallSprite::corner: return "corner";
    case WallSprite::threeWalls: return "threeWalls";
    case WallSprite::fullWall: return "fullWall";
    case WallSprite::island: return "island";
  }
  return "wall";
}

WallLook lookFor(bool r, bool l, bool t, bool b) {
  using S = WallSprite;
  // Indexed by R L T B as a four-bit number, R the highest bit.
  static const WallLook table[16] = {
      {S::island, std::nullopt},  // - - - -
      {S::endWall, 180},          // - - - B
      {S::endWall, 0},            // - - T -
      {S::wall, 0},               // - - T B
      {S::endWall, 90},           // - L - -
      {S::corner, 90},            // - L - B
      {S::corner, 0},             // - L T -
      {S::threeWalls, 0},         // - L T B
      {S::endWall, 270},          // R - - -
      {S::corner, 180},           // R - - B
      {S::corner, 270},           // R - T -
      {S::threeWalls, 180},       // R - T B
      {S::wall, 90},              // R L - -
      {S::threeWalls, 90},        // R L - B
      {S::threeWalls, 270},       // R L T -
      {S::fullWall, std::nullopt},  // R L T B
  };
  return table[(r ? 8 : 0) | (l ? 4 : 0) | (t ? 2 : 0) | (b ? 1 : 0)];
}

void WallCell::CheckSprite() {
  WallLook look = lookFor(wallRight, wallLeft, wallTop, wallBot);
  sprite = look.sprite;
  if (look.rotation) rotation = *look.rotation;
}

bool WallCell::UpdateCell(WallChenage type) {
  switch (type) {
    case WallChenage::LeftWall: wallLeft = !wallLeft; break;
    case WallChenage::RightWall: wallRight = !wallRight; break;
    case WallChenage::BottomWall: wallBot = !wallBot; break;
    case WallChenage::TopWall: wallTop = !wallTop; break;
    case WallChenage::NonWall: break;
  }
  if (isWalkable) return false;
  CheckSprite();
  return true;
}

}  // namespace Labyrinth
