#include "engine/render/BoundsHitTarget.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/HitTest.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

/// Asks every enabled BoundsHitTarget whether the world point lies on its sprite.
class BoundsHitTester : public Service, public HitTester {
 public:
  explicit BoundsHitTester(Engine& engine)
      : engine_(engine), targets_(engine.lifecycle().registryOf<BoundsHitTarget>()) {
    engine.service<HitTestRegistry>().add(this);
  }
  ~BoundsHitTester() override {
    if (auto* r = engine_.findService<HitTestRegistry>()) r->remove(this);
  }
  void collect(const HitQuery& query, std::vector<Hit>& out) override {
    const Object* last = nullptr;
    for (const ComponentRegistry::Member& m : targets_.members()) {
      Object& o = m.component->object();
      if (&o == last) continue;  // one hit per object, however many targets it has
      last = &o;
      auto* sr = o.get<SpriteRenderer>();
      if (!sr || !sr->isActiveAndEnabled() || !sr->containsWorld(query.world)) continue;
      Hit h;
      h.object = o;
      h.sortingLayer = sr->sortingLayer;
      h.sortingOrder = sr->sortingOrder;
      h.depth = o.transform().position().z;
      h.sequence = static_cast<int>(engine_.lifecycle().hierarchyIndex(o));  // later in the walk is on top
      out.push_back(h);
    }
  }

 private:
  Engine& engine_;
  ComponentRegistry& targets_;
};

}  // namespace

void BoundsHitTarget::awake() {
  Engine::current().service<BoundsHitTester>();
  Engine::current().service<PointerDispatcher>();
}

}  // namespace eng
