/*
 * Sizes, centres and shows one building's picture. Both SetPiece and SetPos use cellSize, and
 * SetPos also reads the stored piece, so the order is cellSize, SetPiece, SetPos.
 */
#include "games/BattleshipsWorld/Placed.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "games/BattleshipsWorld/Layout.h"

namespace BattleshipsWorld {

void Placed::SetPiece(const Piece& p) {
  piece = p;
  if (eng::SpriteRenderer* sr = sprite.get()) {
    sr->sprite = p.sprite;
    sr->size = {cellSize.x * (static_cast<float>(p.size.x) - 1 + kBuildingFill), cellSize.y * (static_cast<float>(p.size.y) - 1 + kBuildingFill)};
  }
}

void Placed::SetPos(eng::Vec3 pos) {
  // Moves from the top-left cell's centre to the footprint's: 3 × 2 cells of size 1 give (1,
  // -0.5), y being negative because rows run downwards.
  const eng::Vec3 half{(static_cast<float>(piece.size.x) - 1) * cellSize.x * 0.5f, (static_cast<float>(piece.size.y) - 1) * -cellSize.y * 0.5f, 0};
  transform().setPosition(pos + half);
}

void Placed::Hide() {
  if (eng::SpriteRenderer* sr = sprite.get()) sr->setEnabled(false);
}

void Placed::Show() {
  if (eng::SpriteRenderer* sr = sprite.get()) sr->setEnabled(true);
}

bool Placed::Visible() const {
  const eng::SpriteRenderer* sr = sprite.get();
  return sr && sr->enabled();
}

}  // namespace BattleshipsWorld
