/*
 * Shows one piece at a time under the finger, at the size it has on the board. SetPiece stores
 * each piece's texture and world size, ActivatePiece shows the chosen one with its shadow, and
 * MoveTo then shifts the parent object so that both follow the pointer.
 */
#include "games/Puzzle/DraggingPiece.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Puzzle {

void DraggingPiece::SetPiece(int id, std::shared_ptr<eng::Texture> texture, eng::Vec2 worldSize) {
  if (id < 0 || id >= static_cast<int>(pieces.size())) return;
  if (worldSizes.size() < pieces.size()) worldSizes.resize(pieces.size());
  worldSizes[static_cast<std::size_t>(id)] = worldSize;
  if (eng::Image* img = pieces[static_cast<std::size_t>(id)].get()) img->texture = std::move(texture);
}

void DraggingPiece::ActivatePiece(int id) {
  // Done before the id is checked, so a bad id leaves nothing showing.
  HidePieces();
  if (id < 0 || id >= static_cast<int>(pieces.size())) return;
  eng::Image* img = pieces[static_cast<std::size_t>(id)].get();
  if (!img) return;
  auto& rt = eng::RectTransform::of(img->object());
  const float canvasScale = rt.canvasScale();
  const eng::Camera* cam = eng::Camera::main();
  const float pixelsPerUnit = cam ? cam->pixelsPerUnit() : 100.f;
  const eng::Vec2 world = id < static_cast<int>(worldSizes.size()) ? worldSizes[static_cast<std::size_t>(id)] : eng::Vec2{1, 1};
  // World units become pixels, then canvas units: 2 units at 100 pixels each on a canvas scaled by
  // 2 give 200 / 2 = 100.
  rt.sizeDelta = world * (pixelsPerUnit / (canvasScale > 0 ? canvasScale : 1.f));
  img->object().setActive(true);
  if (eng::Image* s = shadow.get()) {
    s->texture = img->texture;
    auto& srt = eng::RectTransform::of(s->object());
    srt.sizeDelta = rt.sizeDelta;
    srt.setAnchoredPosition(rt.anchoredPosition() + shadowOffset);
    s->object().setActive(true);
  }
}

void DraggingPiece::HidePieces() {
  for (const auto& p : pieces)
    if (eng::Image* img = p.get()) img->object().setActive(false);
  if (eng::Image* s = shadow.get()) s->object().setActive(false);
}

eng::Vec3 DraggingPiece::GetOffset(int id) const {
  if (id < 0 || id >= static_cast<int>(pieces.size())) return {};
  const eng::Image* img = pieces[static_cast<std::size_t>(id)].get();
  if (!img) return {};
  return img->object().transform().position() - transform().position();
}

void DraggingPiece::MoveTo(eng::Vec2 screen, eng::Vec3 offset) {
  auto& rt = eng::RectTransform::of(object());
  const float k = rt.canvasScale();
  // With scale 2 and offset 50, screen x 800 gives 400 - 50 = 350, which puts the piece itself at
  // 400.
  rt.setAnchoredPosition(screen / (k > 0 ? k : 1.f) - offset.xy());
}

}  // namespace Puzzle
