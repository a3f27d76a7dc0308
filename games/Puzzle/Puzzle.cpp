/*
 * Runs a board from the cut to the finished picture. Prepare draws the picture, cuts it and hands
 * the cut-outs to the board's pieces, the slots and the dragged piece; it runs once, from start or
 * from the first CutOutOf, whichever comes first. After that the board is driven by calls:
 * ShowPiece reveals a piece, removes its list entry and shrinks the list, and ShowWhole swaps in
 * the complete picture. Pieces, slots, list entries and cut-outs share one id as their index, so
 * the vectors must be in the same order.
 */
#include "games/Puzzle/Puzzle.h"

#include "core/Main.h"
#include "core/seams/Sound.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "games/Puzzle/Controller.h"
#include "games/Puzzle/DraggingPiece.h"

namespace Puzzle {
namespace {

// A 720 x 540 picture therefore measures 7.2 x 5.4 world units.
constexpr float kPixelsPerUnit = 100;
constexpr float kHintAlpha = 0.25f;
constexpr int kSparkles = 42;
// The alpha is the strength of the seam: where the line fully covers a pixel, 55% of the colour is
// the seam's.
const eng::Color kSeam = eng::Color::rgb(0x2E3A46, 0.55f);
const eng::Color kTrayFill = eng::Color::rgb(0xF4F6F8);
const eng::Color kTrayInk = eng::Color::rgb(0x9AA7B4);

eng::Vec2 toWorld(float px, float py) { return {px / kPixelsPerUnit, py / kPixelsPerUnit}; }

/// The centre of a block of the picture, in the board's local space (the picture's centre at 0).
eng::Vec2 centreOf(PixelRect b) {
  // In a 2 x 2 cut, the top left cell (left 0, bottom 270, 360 x 270) has its centre at (180,
  // 405), which becomes (-1.8, 1.35).
  return toWorld(static_cast<float>(b.left) + static_cast<float>(b.width) * 0.5f - Puzzle::kPictureWidth * 0.5f,
                 static_cast<float>(b.bottom) + static_cast<float>(b.height) * 0.5f - Puzzle::kPictureHeight * 0.5f);
}

void setAlpha(eng::SpriteRenderer* sr, float alpha) {
  if (sr) sr->color = sr->color.withAlpha(alpha);
}

void playClick() {
  if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->clickButtonMenu);
}

}  // namespace

// The list's size depends on `remainingPieces`, so the count is set before UpdateContentSize is
// called.
void Puzzle::start() {
  Prepare();
  const Controller* c = controller.get();
  const std::string picture = c ? c->puzzleImage : std::string();
  for (eng::SpriteRenderer* sr : {imageHolder.get(), hintImage.get()}) {
    if (!sr) continue;
    sr->sprite = picture;
    sr->size = toWorld(kPictureWidth, kPictureHeight);
  }
  HidePieces();
  if (eng::SpriteRenderer* whole = imageHolder.get()) whole->object().setActive(false);
  hintEnabled = false;
  // The hint is hidden through its alpha while its object is left as it is; ToggleHint changes the
  // same alpha.
  setAlpha(hintImage.get(), 0);
  remainingPieces = static_cast<int>(menuItems.size());
  UpdateContentSize();
}

void Puzzle::Prepare() {
  if (prepared_) return;
  // Set before the work, so a failed drawing is not tried again; the board then goes on with a
  // plain texture.
  prepared_ = true;
  const Controller* c = controller.get();
  const std::string picture = c ? c->puzzleImage : std::string();
  std::shared_ptr<eng::Texture> drawn = picture.empty() ? nullptr : eng::Texture::fromSprite(picture, kPictureWidth, kPictureHeight);
  if (!drawn) {
    eng::log::error("Puzzle board: the picture \"{}\" could not be drawn; the pieces are blank", picture);
    drawn = std::make_shared<eng::Texture>(kPictureWidth, kPictureHeight, kTrayFill);
  }
  cut_.emplace(columns, rows, kPictureWidth, kPictureHeight, eng::random());
  const int count = cut_->count();
  // A mismatch is only logged: the loop below checks the bounds of `pieces` and `slots`, so a
  // short list leaves some ids without an object.
  if (static_cast<int>(pieces.size()) != count || static_cast<int>(menuItems.size()) != count)
    eng::log::error("Puzzle board {}x{}: {} pieces and {} list entries for {} places", columns, rows, pieces.size(), menuItems.size(),
                    count);
  cutOuts_.assign(static_cast<std::size_t>(count), {});
  for (int id = 0; id < count; ++id) {
    CutOut& cut = cutOuts_[static_cast<std::size_t>(id)];
    cut = cutPiece(*drawn, *cut_, id, kSeam);
    const eng::Vec2 size = toWorld(static_cast<float>(cut.block.width), static_cast<float>(cut.block.height));
    if (id < static_cast<int>(pieces.size()))
      if (eng::SpriteRenderer* sr = pieces[static_cast<std::size_t>(id)].get()) {
        sr->texture = cut.texture;
        // The piece is centred on its block, not its cell, because the texture includes the room
        // for tabs. In a 2 x 2 cut the reach is 67 pixels, so piece 0 has a block of 427 x 337
        // around a cell of 360 x 270.
        sr->object().transform().setLocalPosition(eng::Vec3{centreOf(cut.block), 0});
      }
    if (id < static_cast<int>(slots.size()))
      if (eng::Object* slot = slots[static_cast<std::size_t>(id)].get()) {
        // The slot takes the bare cell, so the colliders of neighbouring slots do not overlap the
        // way the blocks do.
        const PixelRect cell = cut_->cell(id);
        slot->transform().setLocalPosition(eng::Vec3{centreOf(cell), 0});
        if (auto* box = slot->get<eng::BoxCollider2D>())
          box->setSize(toWorld(static_cast<float>(cell.width), static_cast<float>(cell.height)));
      }
    if (DraggingPiece* d = draggingPiece.get()) d->SetPiece(id, cut.texture, size);
  }
  if (eng::SpriteRenderer* t = tray.get()) t->texture = drawTray(*cut_, kTrayFill, kTrayInk);
}

const CutOut& Puzzle::CutOutOf(int id) {
  // A list entry may ask for its cut-out before this board's start has run, so the cutting cannot
  // wait for it.
  Prepare();
  // An id out of range gets this shared empty cut-out, with a null texture; being static, it
  // outlives the call that returns a reference to it.
  static const CutOut none;
  return id >= 0 && id < static_cast<int>(cutOuts_.size()) ? cutOuts_[static_cast<std::size_t>(id)] : none;
}

void Puzzle::UpdateContentSize() {
  // Four entries of the default 150 make the content 600 high; the scroll is clamped afterwards,
  // against the new size.
  if (eng::RectTransform* c = content.get()) c->sizeDelta = {0, static_cast<float>(contentHeight * remainingPieces)};
  if (eng::ScrollView* s = scroll.get()) s->clampContent();
}

void Puzzle::ToggleHint() {
  playClick();
  hintEnabled = !hintEnabled;
  setAlpha(hintImage.get(), hintEnabled ? kHintAlpha : 0.f);
}

void Puzzle::Exit() {
  playClick();
  if (Controller* c = controller.get()) c->Exit();
}

void Puzzle::ScrollEnabled(bool b) {
  if (eng::ScrollView* s = scroll.get()) s->vertical = b;
}

void Puzzle::HidePieces() {
  for (const auto& p : pieces)
    if (eng::SpriteRenderer* sr = p.get()) sr->object().setActive(false);
}

void Puzzle::ShowPiece(int id) {
  if (id < 0 || id >= static_cast<int>(pieces.size())) return;
  eng::SpriteRenderer* piece = pieces[static_cast<std::size_t>(id)].get();
  if (piece) piece->object().setActive(true);
  if (id < static_cast<int>(menuItems.size())) {
    // An entry already gone is not counted twice.
    if (eng::Object* entry = menuItems[static_cast<std::size_t>(id)].get(); entry && !entry->destroyPending()) {
      entry->destroy();
      --remainingPieces;
      UpdateContentSize();
    }
  }
  // The burst needs the piece for its position, so an id with an empty reference gives no
  // sparkles.
  if (eng::ParticleEmitter* sparkles = ps.get(); sparkles && piece) {
    const eng::Vec3 at = piece->object().transform().position();
    sparkles->transform().setPosition(eng::Vec3{at.x, at.y, 0});
    sparkles->emit(kSparkles);
  }
}

// Only the images of the direct children turn transparent; the entry stays active and is still
// counted in the content's height.
void Puzzle::MenuItemActive(int id, bool b) {
  if (id < 0 || id >= static_cast<int>(menuItems.size())) return;
  eng::Object* entry = menuItems[static_cast<std::size_t>(id)].get();
  if (!entry) return;
  for (std::size_t k = 0; k < entry->childCount(); ++k)
    if (auto* img = entry->child(k)->get<eng::Image>()) img->color = img->color.withAlpha(b ? 1.f : 0.f);
}

// Undoes the hiding of the whole picture done in start; the separate pieces are not switched off.
void Puzzle::ShowWhole() {
  if (eng::SpriteRenderer* whole = imageHolder.get()) whole->object().setActive(true);
  if (eng::Object* list = listCanvas.get()) list->setActive(false);
}

}  // namespace Puzzle
