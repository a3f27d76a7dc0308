/*
 * Keeps one arrow object that is shown and hidden instead of being made for each drag. awake
 * publishes it through DirectionSections::draggingArrow, StartDrag shows it with a type, update
 * moves it to pointer 0 each frame, and the release ends the drag. While inPanel is set, EndDrag
 * leaves the type and the picture alone, so a slot can still take the arrow.
 */
#include "games/Directions/ArrowDrag.h"

#include "core/Main.h"
#include "core/seams/Sound.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Directions/Controller.h"
#include "games/Directions/DirectionSections.h"

namespace Directions {

void ArrowDrag::awake() {
  DirectionSections::draggingArrow = this;
  sprite = get<eng::SpriteRenderer>();
}

void ArrowDrag::onDestroy() {
  // Another arrow may have registered since; its entry must survive the end of this one.
  if (DirectionSections::draggingArrow.get() == this) DirectionSections::draggingArrow = nullptr;
}

bool ArrowDrag::shown() const {
  eng::SpriteRenderer* sr = sprite.get();
  return sr && sr->enabled();
}

void ArrowDrag::Orient(eng::Object& arrow, eng::SpriteRenderer& picture, ArrowType type) {
  // Up is the right arrow turned a quarter; down the same, mirrored; left the right arrow mirrored.
  const bool vertical = type == ArrowType::UpArrow || type == ArrowType::DownArrow;
  arrow.transform().setLocalRotation(vertical ? 90.f : 0.f);
  picture.flipX = type == ArrowType::DownArrow || type == ArrowType::LeftArrow;
}

void ArrowDrag::StartDrag(ArrowType t) {
  Controller* c = controller.get();
  if (!c || c->Busy() || t == ArrowType::NoneArrow) return;
  eng::SpriteRenderer* sr = sprite.get();
  if (!sr) return;
  sr->setEnabled(true);
  isDragging = true;
  if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->clickButtonMenu);
  Orient(object(), *sr, t);
  type = t;
  // Places the arrow at once, so it is not left at its last position until the next update.
  FollowFinger();
}

void ArrowDrag::EndDrag() {
  if (inPanel) return;
  isDragging = false;
  if (eng::SpriteRenderer* sr = sprite.get()) sr->setEnabled(false);
  type = ArrowType::NoneArrow;
}

void ArrowDrag::FollowFinger() {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  const eng::Vec2 at = cam->screenToWorld(eng::input().pointerPosition(0));
  // Only x and y follow the finger; z is kept.
  object().transform().setPosition(eng::Vec3{at, object().transform().position().z});
}

void ArrowDrag::update() {
  if (!isDragging) return;
  FollowFinger();
  if (eng::input().pointerUp(0)) EndDrag();
}

}  // namespace Directions
