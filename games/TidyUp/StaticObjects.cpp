/*
 * Keeps the ids of the colliders inside a place's trigger area, added and removed by the enter and
 * exit callbacks and cleared when the place is disabled. Each change to the list ends in
 * changed(), which refreshes inArea and, for a bucket place, tells the Controller.
 */
#include "games/TidyUp/StaticObjects.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "games/TidyUp/Controller.h"

namespace TidyUp {

bool StaticObjects::Holds(const eng::Collider2D& collider) const {
  return std::find(inside_.begin(), inside_.end(), collider.id()) != inside_.end();
}

bool StaticObjects::Covers(eng::Vec2 at) const {
  const eng::Collider2D* area = object().get<eng::Collider2D>();
  return area && area->overlapPoint(at);
}

void StaticObjects::onTriggerEnter(eng::Collider2D& other) {
  // A repeated enter is dropped, so one exit is enough to remove the id.
  if (Holds(other)) return;
  inside_.push_back(other.id());
  eng::log::info("IN {}", index);
  changed();
}

void StaticObjects::onTriggerExit(eng::Collider2D& other) {
  const auto it = std::find(inside_.begin(), inside_.end(), other.id());
  if (it == inside_.end()) return;
  inside_.erase(it);
  changed();
}

void StaticObjects::onDisable() {
  // A place put away (or switched off) holds nothing any more.
  if (inside_.empty()) return;
  inside_.clear();
  changed();
}

void StaticObjects::changed() {
  inArea = !inside_.empty();
  if (isBucket)
    if (Controller* c = controller.get()) c->BucketAreasChanged();
}

}  // namespace TidyUp
