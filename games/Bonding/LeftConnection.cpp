#include "games/Bonding/LeftConnection.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Bonding/Controller.h"

namespace Bonding {
namespace {

void setBothPoints(eng::LineRenderer* l, eng::Vec2 end, eng::Vec2 anchor) {
  if (!l) return;
  l->points.resize(2);
  l->points[0] = end;
  l->points[1] = anchor;
}

}  // namespace

void LeftConnection::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  // The scene gives the cable as children: "Cable" (the colour), "CableInk" and "Plug".
  if (!line)
    if (eng::Object* o = object().find("Cable")) line = o->get<eng::LineRenderer>();
  if (!ink)
    if (eng::Object* o = object().find("CableInk")) ink = o->get<eng::LineRenderer>();
  if (!plug) plug = object().find("Plug");
  initialPos = transform().position() + offset;
}

void LeftConnection::start() {
  Prepare();
  Colour();
  SetEnd(initialPos.xy());
}

void LeftConnection::Colour() {
  Controller* c = controller.get();
  auto* sr = get<eng::SpriteRenderer>();
  if (!c || !sr) return;
  const eng::Color colour = c->LineColour(sr->sprite);
  if (eng::LineRenderer* l = line.get()) l->color = colour;
  if (eng::Object* p = plug.get())
    if (auto* look = p->get<eng::SpriteRenderer>()) look->color = colour;
}

void LeftConnection::Restart() {
  Prepare();
  Colour();
  isDragging = false;
  isConnected = false;
  SetEnd(initialPos.xy());
}

void LeftConnection::MouseUpConnect(eng::Vec3 rightPos) {
  isDragging = false;
  isConnected = true;
  SetEnd((rightPos - offset).xy());
}

void LeftConnection::MouseUp() {
  isDragging = false;
  SetEnd(initialPos.xy());
}

void LeftConnection::SetEnd(eng::Vec2 end) {
  const eng::Vec2 anchor = initialPos.xy();
  setBothPoints(line.get(), end, anchor);
  setBothPoints(ink.get(), end, anchor);
  if (eng::Object* p = plug.get()) {
    // The plug's pins are the cable's end; it points the way the cable runs (right at rest).
    p->transform().setPosition(eng::Vec3{end, p->transform().position().z});
    const eng::Vec2 run = end - anchor;
    p->transform().setRotation(run.length() > 1e-3f ? std::atan2(run.y, run.x) * 57.2957795f : 0.f);
  }
}

eng::Vec2 LeftConnection::End() const {
  const eng::LineRenderer* l = line.get();
  return l && !l->points.empty() ? l->points[0] : initialPos.xy();
}

void LeftConnection::onPointerDown(const eng::PointerEventData& data) {
  Controller* c = controller.get();
  if (!c || data.finger != 0) return;
  // Whatever lay under the finger at the last release is no partner for this press: only a
  // finger that moves onto a right picture during this drag may connect.
  c->rightIndex = -1;
  if (isConnected || isDragging || c->transitionMode || c->gameFinished || c->leftIndex != -1) return;
  Prepare();
  isDragging = true;
  c->BeginDrag(index);
}

void LeftConnection::update() {
  if (!isDragging) return;
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  const eng::Vec2 finger = cam->screenToWorld(eng::input().pointerPosition(0));
  SetEnd(finger);
  if (Controller* c = controller.get())
    if (eng::ParticleEmitter* sparks = c->sparkPart.get()) sparks->transform().setPosition(eng::Vec3{finger, 0});
}

}  // namespace Bonding
