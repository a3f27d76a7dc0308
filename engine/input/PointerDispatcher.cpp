/*
 * Once a frame, in the Input stage, the queued pointer events are walked in order; each is
 * hit-tested, resolved to an object by climbing parents, and sent to that object's handlers. What
 * must last between events sits in one Finger slot per finger: Down fills it, Move updates it and
 * Up wipes it, so a Move or Up with no press before it calls no handler. Objects are kept as Refs
 * and resolved again at each send, because a handler may delete them between two calls.
 */
#include "engine/input/PointerDispatcher.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace eng {
namespace {

PointerHandler* handlerOf(const ComponentRegistry& handlers, const Component& c) {
  const ComponentRegistry::Member* m = handlers.find(c);
  return m ? static_cast<PointerHandler*>(m->facet) : nullptr;
}

}  // namespace

/// The hit object or its nearest parent with an enabled handler (taking drags when asked).
Object* PointerDispatcher::handlerObject(Object* o, bool forDrag) const {
  for (; o; o = o->parent()) {
    // An inactive object is passed over, but the climb goes on to its parents.
    if (!o->activeInHierarchy()) continue;
    for (const auto& c : o->components())
      if (PointerHandler* h = handlerOf(handlers_, *c); h && (!forDrag || h->handlesDrag())) return o;
  }
  return nullptr;
}

template <class F> void PointerDispatcher::send(const Ref<Object>& target, F&& call) {
  Object* o = target.get();
  if (!o) return;
  // gather handles first: a handler may add or delete components while it runs
  std::vector<Ref<Component>> refs;
  for (const auto& c : o->components())
    if (handlers_.admits(*c)) refs.emplace_back(c.get());
  // Each Ref is resolved and the registry asked again just before the call, so a component that an
  // earlier handler deleted or disabled is skipped. One added meanwhile is not in refs and misses
  // this event.
  for (const Ref<Component>& r : refs) {
    Component* c = r.get();
    if (!c) continue;
    if (PointerHandler* h = handlerOf(handlers_, *c)) call(*h);  // enabled now
  }
}

PointerDispatcher::PointerDispatcher(Engine& engine)
    : engine_(engine), handlers_(engine.lifecycle().registryOf<PointerHandler>()) {
  engine.service<HitTestRegistry>();
  engine.stage(Stage::Input).subscribe(this, [this] { dispatch(); });
}

// The subscribed lambda holds this, so it must be gone before the object is.
PointerDispatcher::~PointerDispatcher() { engine_.stage(Stage::Input).unsubscribe(this); }

Vec2 PointerDispatcher::screenToWorld(Vec2 screen) {
  if (Camera* c = Camera::main()) return c->screenToWorld(screen);
  // no camera: the default view, 100 pixels per unit around the screen's centre
  const ScreenSize s = Engine::current().platform().screenSize();
  // On an 800 x 600 screen, (500, 300) becomes (1, 0).
  return (screen - Vec2{s.width * 0.5f, s.height * 0.5f}) / 100.f;
}

std::vector<Hit> PointerDispatcher::hitsAt(Vec2 screen) const {
  std::vector<Hit> hits;
  auto* registry = engine_.findService<HitTestRegistry>();
  if (!registry) return hits;
  const HitQuery q{screen, screenToWorld(screen)};
  // Loops over a copy, so a tester that joins or leaves the registry during collect() cannot
  // invalidate the iteration.
  for (HitTester* t : std::vector<HitTester*>(registry->testers())) t->collect(q, hits);
  std::erase_if(hits, [](const Hit& h) { return !h.object; });
  // Stable, so hits that hitOnTop ranks as equal keep the order in which the testers reported
  // them.
  std::stable_sort(hits.begin(), hits.end(), hitOnTop);
  return hits;
}

Object* PointerDispatcher::topmostAt(Vec2 screen) const {
  std::vector<Hit> hits = hitsAt(screen);
  return hits.empty() ? nullptr : hits.front().object.get();
}

bool PointerDispatcher::overUi(Vec2 screen) const {
  std::vector<Hit> hits = hitsAt(screen);
  return !hits.empty() && hits.front().ui;
}

Object* PointerDispatcher::pressed(int finger) const {
  // Null also while the finger is held, if the press found no handler.
  if (finger < 0 || finger >= Input::kMaxFingers || !fingers_[finger].held) return nullptr;
  return fingers_[finger].pressed.get();
}

void PointerDispatcher::dispatch() {
  for (const PointerEvent& e : std::vector<PointerEvent>(engine_.input().frameEvents())) handle(e);
}

void PointerDispatcher::handle(const PointerEvent& e) {
  if (e.finger < 0 || e.finger >= Input::kMaxFingers) return;
  Finger& f = fingers_[e.finger];
  Object* top = topmostAt(e.position);
  // The object with the handler, not the raw hit: moving between two children of one button
  // changes nothing here and causes no exit or enter.
  Ref<Object> over = handlerObject(top, false);

  PointerEventData d;
  d.finger = e.finger;
  d.screenPosition = e.position;
  d.worldPosition = screenToWorld(e.position);
  d.screenDelta = f.held ? e.position - f.lastPosition : Vec2{};
  d.hovered = over;

  switch (e.phase) {
    case PointerPhase::Down: {
      f = {};
      f.held = true;
      f.clickable = true;
      f.pressed = over;
      f.hovered = over;
      // Searched separately from the pressed object, so a press on a button can drag the scroll
      // view around it.
      f.dragTarget = handlerObject(top, true);
      f.pressPosition = f.lastPosition = e.position;
      d.pressScreenPosition = e.position;
      d.pressed = f.pressed;
      send(f.pressed, [&](PointerHandler& h) { h.onPointerEnter(d); });
      send(f.pressed, [&](PointerHandler& h) { h.onPointerDown(d); });
      break;
    }
    case PointerPhase::Move: {
      if (!f.held) break;
      d.pressScreenPosition = f.pressPosition;
      d.pressed = f.pressed;
      if (!(over == f.hovered)) {
        send(f.hovered, [&](PointerHandler& h) { h.onPointerExit(d); });
        send(over, [&](PointerHandler& h) { h.onPointerEnter(d); });
        f.hovered = over;
      }
      // Measured from the press, not from the last event: with a threshold of 10, an offset of (3,
      // 4) is 5 pixels and waits, (6, 8) is exactly 10 and starts the drag. The same Move then
      // also sends the first onDrag.
      if (!f.dragging && f.dragTarget && Vec2::distance(e.position, f.pressPosition) >= dragThreshold) {
        f.dragging = true;
        f.clickable = false;
        send(f.dragTarget, [&](PointerHandler& h) { h.onBeginDrag(d); });
      }
      if (f.dragging) send(f.dragTarget, [&](PointerHandler& h) { h.onDrag(d); });
      f.lastPosition = e.position;
      break;
    }
    case PointerPhase::Up: {
      if (!f.held) break;
      d.pressScreenPosition = f.pressPosition;
      d.pressed = f.pressed;
      if (f.dragging) send(f.dragTarget, [&](PointerHandler& h) { h.onEndDrag(d); });
      send(f.pressed, [&](PointerHandler& h) { h.onPointerUp(d); });
      // The middle test matters twice: two null Refs could compare equal, and onPointerUp may just
      // have deleted the object.
      if (f.clickable && f.pressed && over == f.pressed) send(f.pressed, [&](PointerHandler& h) { h.onPointerClick(d); });
      // Wiped last, so pressed() still answers while the release handlers run.
      f = {};
      break;
    }
  }
}

}  // namespace eng
