#include "engine/render/BoundsHitTarget.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/HitTest.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

/// Asks every active BoundsHitTarget whether the world point lies on its sprite.
class BoundsHitTester : public Service, public HitTester {
 public:
  explicit BoundsHitTester(Engine& engine) : engine_(engine) { engine.service<HitTestRegistry>().add(this); }
  ~BoundsHitTester() override {
    if (auto* r = engine_.findService<HitTestRegistry>()) r->remove(this);
  }
  void collect(const HitQuery& query, std::vector<Hit>& out) override {
    int sequence = 0;
    walkScenes(engine_, [&](Object& o) {
      auto* target = o.get<BoundsHitTarget>();
      if (target && target->isActiveAndEnabled()) {
        auto* sr = o.get<SpriteRenderer>();
        if (sr && sr->isActiveAndEnabled() && sr->containsWorld(query.world)) {
          Hit h;
          h.object = o;
          h.sortingLayer = sr->sortingLayer;
          h.sortingOrder = sr->sortingOrder;
          h.depth = o.transform().position().z;
          h.sequence = sequence;
          out.push_back(h);
        }
      }
      ++sequence;
      return true;
    });
  }

 private:
  Engine& engine_;
};

}  // namespace

void BoundsHitTarget::awake() {
  Engine::current().service<BoundsHitTester>();
  Engine::current().service<PointerDispatcher>();
}

}  // namespace eng
