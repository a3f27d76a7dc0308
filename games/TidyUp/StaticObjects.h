#pragma once
// A toy's place: its outline on the shelf or at the bucket's rim, with a trigger area. It keeps
// which colliders are inside it, so a toy let go asks whether it lies on its own place, not
// whether anything does.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Listeners.h"

namespace TidyUp {

class Controller;

class StaticObjects : public eng::Component, public eng::TriggerListener {
 public:
  static inline eng::Ref<Controller> controller;

  int index = 0;
  /// A place in the bucket: any bucket toy may be dropped on it.
  bool isBucket = false;
  /// Something is inside the trigger area.
  bool inArea = false;

  /// True while `collider` lies in the area.
  bool Holds(const eng::Collider2D& collider) const;
  /// True when the trigger area covers the world point `at`.
  bool Covers(eng::Vec2 at) const;

  void onTriggerEnter(eng::Collider2D& other) override;
  void onTriggerExit(eng::Collider2D& other) override;

 protected:
  void onDisable() override;

 private:
  void changed();
  std::vector<eng::Id> inside_;
};

}  // namespace TidyUp
