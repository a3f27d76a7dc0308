#include "games/Build/DraggingPiece.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "games/Build/Controller.h"
#include "games/Build/TopElements.h"

namespace Build {
namespace {

eng::Object* barChild(const Controller& c, int id) {
  eng::Object* bar = c.panel.get();
  return bar && id >= 0 ? bar->child(static_cast<std::size_t>(id)) : nullptr;
}

}  // namespace

void DraggingPiece::awake() {
  TopElements::draggingPiece = *this;
  if (!sprite) sprite = get<eng::SpriteRenderer>();
  Hide();
}

void DraggingPiece::Hide() {
  // Hidden means gone: no trigger left lying over a place, nothing in the way of a press.
  dragging = false;
  floating_ = false;
  object().setActive(false);
}

void DraggingPiece::ShowOnBar(bool on) const {
  const Controller* c = controller.get();
  eng::Object* slot = c ? barChild(*c, id) : nullptr;
  if (!slot) return;
  if (auto* sr = slot->get<eng::SpriteRenderer>()) sr->setEnabled(on);
}

bool DraggingPiece::DragStart(int part, float rotation) {
  Controller* c = controller.get();
  if (!c || !c->isBuilding || c->gameFinished || c->transitionMode || dragging) return false;
  std::string look = c->GetSprite(part);
  if (look.empty()) return false;
  if (floating_) {
    // A part still floating home is there at once when another is picked up.
    stopRoutine(float_);
    floating_ = false;
    ShowOnBar(true);
  }
  eng::SpriteRenderer* sr = sprite.get();
  if (!sr) return false;
  if (part != id) {
    sr->sprite = std::move(look);
    transform().setRotation(rotation);
  }
  id = part;
  dragging = true;
  // Every drag may place a part, the same part dragged again too (a wheel that filled another
  // wheel's place and is back on the bar).
  c->newSprite = true;
  transform().setLocalScale(1.f);
  if (eng::Object* slot = barChild(*c, part)) transform().setPosition(eng::Vec3{slot->transform().position().xy(), transform().position().z});
  object().setActive(true);
  if (auto* circle = get<eng::CircleCollider2D>()) circle->setEnabled(true);
  ShowOnBar(false);
  return true;
}

void DraggingPiece::CheckWheels(bool isWheel) {
  if (Controller* c = controller.get()) c->isWheel = isWheel;
}

void DraggingPiece::update() {
  if (!dragging) return;
  const eng::Input& in = eng::input();
  eng::Camera* cam = eng::Camera::main();
  if (!in.pointerHeld(0) || !cam) return;
  const eng::Vec2 finger = cam->screenToWorld(in.pointerPosition(0));
  transform().setPosition(eng::Vec3{finger, transform().position().z});
}

void DraggingPiece::lateUpdate() {
  if (!dragging || eng::input().pointerHeld(0)) return;
  Controller* c = controller.get();
  DragEnd(c && c->Drop());
}

void DraggingPiece::DragEnd(bool placed) {
  if (!dragging) return;
  dragging = false;
  const Controller* c = controller.get();
  eng::Object* slot = c ? barChild(*c, id) : nullptr;
  if (placed || !slot || !slot->activeInHierarchy()) {
    // Placed: the place shows the part now (the dragged wheel's own slot, when it filled
    // another wheel's place, shows it again).
    ShowOnBar(true);
    Hide();
    return;
  }
  if (auto* circle = get<eng::CircleCollider2D>()) circle->setEnabled(false);
  const auto* barLook = slot->get<eng::SpriteRenderer>();
  const eng::SpriteRenderer* own = sprite.get();
  float scaleTo = 1.f;
  if (barLook && own) {
    const eng::Vec2 big = own->drawSize(), small = barLook->drawSize();
    if (big.x > 0) scaleTo = small.x / big.x;
  }
  floating_ = true;
  float_ = startRoutine(FloatBack(transform().position(), eng::Vec3{slot->transform().position().xy(), transform().position().z}, scaleTo));
}

void DraggingPiece::Cancel() {
  if (!dragging && !floating_) return;
  stopRoutine(float_);
  ShowOnBar(true);
  Hide();
}

eng::Routine DraggingPiece::FloatBack(eng::Vec3 from, eng::Vec3 to, float scaleTo) {
  for (float t = 0; t < kFloatBackSeconds;) {
    co_await eng::nextFrame();
    t += eng::time().deltaTime();
    const float f = eng::clamp01(t / kFloatBackSeconds);
    const float e = 1.f - (1.f - f) * (1.f - f);  // eases out: it slows as it settles
    transform().setPosition(from + (to - from) * e);
    transform().setLocalScale(1.f + (scaleTo - 1.f) * e);
  }
  ShowOnBar(true);
  Hide();
}

}  // namespace Build
