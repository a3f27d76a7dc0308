/*
 * Turns the enabled drawable components into one camera's sorted view. A collect walks the
 * registered components in hierarchy order, numbers each item as it is added, puts masks in a list
 * of their own and ends by sorting the items. Line triangles share one point array that items
 * refer to by range, so sorting items leaves the points alone. The member, key and item buffers
 * are reused from call to call, so a drawable must not start another collect from its own
 * collectDraws. Camera lookups read a separate registry.
 */
#include "engine/render/WorldRegistry.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMask.h"

namespace eng {
namespace {

/// Collects a Drawable's quads as items.
class ItemSink : public DrawSink {
 public:
  // The counter is shared with collect by reference, so a drawable's quads are numbered in line
  // with the items around them.
  ItemSink(std::vector<WorldItem>& items, int& sequence) : items_(items), sequence_(sequence) {}
  void quad(const SpriteQuad& q) override {
    WorldItem& it = items_.emplace_back();
    // Converts through WorldQuad's constructor, which swaps the sprite name for its id. Texture
    // and mask interaction keep their defaults, so these quads are unmasked.
    it.q = q;
    it.sequence = sequence_++;
  }

 private:
  std::vector<WorldItem>& items_;
  int& sequence_;
};

}  // namespace

WorldQuad::WorldQuad(const SpriteQuad& q)
    : sprite(SpriteLibrary::shared().id(q.sprite)), world(q.world), tint(q.tint), blend(q.blend), sortingLayer(q.sortingLayer),
      sortingOrder(q.sortingOrder), depth(q.depth), flipX(q.flipX), flipY(q.flipY) {}

// A component that is more than one kind counts as the first of sprite, line, mask, drawable.
int WorldRegistry::describeDrawable(Component& c, void*& facet) {
  if (dynamic_cast<SpriteRenderer*>(&c)) return Sprite;
  if (dynamic_cast<LineRenderer*>(&c)) return Line;
  if (dynamic_cast<SpriteMask*>(&c)) return Mask;
  if (auto* d = dynamic_cast<Drawable*>(&c)) {
    // Keeps the pointer as a Drawable, since collect casts the void pointer back to exactly that
    // type.
    facet = d;
    return Custom;
  }
  return -1;
}

WorldRegistry::WorldRegistry(Engine& engine)
    : engine_(engine),
      drawables_(engine.lifecycle().registry(&describeDrawable)),
      cameras_(engine.lifecycle().registryOf<Camera>()) {}

void WorldRegistry::collect(const Camera& camera, WorldView& out) {
  out.items.clear();
  out.masks.clear();
  out.points.clear();
  SpriteLibrary& lib = SpriteLibrary::shared();
  // A copy of the members: a Drawable's collectDraws is code of its own.
  const auto live = drawables_.members();
  members_.assign(live.begin(), live.end());
  int sequence = 0;
  ItemSink sink(out.items, sequence);
  for (const ComponentRegistry::Member& m : members_) {
    Component& c = *m.component;
    const Object& o = c.object();
    const int layer = o.layer();
    // A layer outside 0 to 31 has no bit in the mask and passes for every camera; the range test
    // also keeps the shift defined. Layer 3 tests bit value 8.
    if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1u << layer))) continue;
    switch (m.tag) {
      case Sprite: {
        auto& sr = static_cast<SpriteRenderer&>(c);
        if (sr.sprite.empty() && !sr.texture) break;
        WorldItem& it = out.items.emplace_back();
        if (!sr.texture) it.q.sprite = lib.id(sr.sprite);
        it.q.world = sr.quadWorld(lib.info(it.q.sprite));
        it.q.tint = sr.color;
        it.q.blend = sr.blend;
        it.q.sortingLayer = sr.sortingLayer;
        it.q.sortingOrder = sr.sortingOrder;
        it.q.depth = o.transform().position().z;
        it.q.flipX = sr.flipX;
        it.q.flipY = sr.flipY;
        it.texture = sr.texture;
        it.mask = sr.maskInteraction;
        it.sequence = sequence++;
        break;
      }
      case Line: {
        auto& lr = static_cast<LineRenderer&>(c);
        WorldItem& it = out.items.emplace_back();
        it.line = true;
        // triangulate appends, so the range is the growth of the array: with 12 points present and
        // two triangles added, first is 12 and count is 6.
        it.first = static_cast<std::uint32_t>(out.points.size());
        lr.triangulate(out.points);
        it.count = static_cast<std::uint32_t>(out.points.size()) - it.first;
        it.q.tint = lr.color;
        it.q.blend = lr.blend;
        it.q.sortingLayer = lr.sortingLayer;
        it.q.sortingOrder = lr.sortingOrder;
        it.q.depth = o.transform().position().z;
        it.sequence = sequence++;
        break;
      }
      case Mask: {
        auto& mk = static_cast<SpriteMask&>(c);
        if (mk.sprite.empty()) break;
        const SpriteId id = lib.id(mk.sprite);
        const SpriteInfo* info = lib.info(id);
        if (!info) break;
        // Both sides must be positive, or the sprite's own size replaces both: (2, 0) does not
        // keep its 2.
        const Vec2 size = (mk.size.x > 0 && mk.size.y > 0) ? mk.size : info->size();
        Affine local;
        // Moves the centred shape so that the pivot lands on the object's origin: pivot (0, 0)
        // with size (2, 1) shifts by (1, 0.5), pivot (0.5, 0.5) by nothing.
        local.tx = (0.5f - mk.pivot.x) * size.x;
        local.ty = (0.5f - mk.pivot.y) * size.y;
        out.masks.push_back({&mk, id, o.transform().world() * local, size});
        break;
      }
      case Custom:
        static_cast<Drawable*>(m.facet)->collectDraws(sink);
        break;
    }
  }
  sort(out.items);
}

void WorldRegistry::sort(std::vector<WorldItem>& items) {
  // Sorted by small keys, then moved into place once: items are large.
  keys_.clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const WorldQuad& q = items[i].q;
    keys_.push_back({q.sortingLayer, q.sortingOrder, q.depth, items[i].sequence, static_cast<std::uint32_t>(i)});
  }
  // Sequence numbers differ within a view, so no two keys tie and the unstable std::sort still
  // gives the same order each time.
  std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;  // far first
    return a.sequence < b.sequence;
  });
  sorted_.clear();
  for (const Key& k : keys_) sorted_.push_back(std::move(items[k.index]));
  // The caller gets the sorted items; the moved-from ones stay in sorted_ for their storage until
  // the next sort clears them.
  items.swap(sorted_);
}

void WorldRegistry::cameras(std::vector<Camera*>& out) {
  out.clear();
  for (const ComponentRegistry::Member& m : cameras_.members()) out.push_back(static_cast<Camera*>(m.component));
}

// One walk keeps a candidate for each of the three ranks, and the best rank found wins at the end.
Camera* WorldRegistry::mainCamera() {
  SceneManager& sm = engine_.scenes();
  const Scene* active = sm.active();
  Camera* inActive = nullptr;
  Camera* newest = nullptr;
  std::size_t newestIndex = 0;
  Camera* kept = nullptr;
  for (const ComponentRegistry::Member& m : cameras_.members()) {
    auto* c = static_cast<Camera*>(m.component);
    if (!c->isMain || c->target) continue;
    const Scene* s = c->object().scene();
    if (s == active) {
      if (!inActive) inActive = c;
      continue;
    }
    if (s == &sm.persistent()) {
      if (!kept) kept = c;
      continue;
    }
    for (std::size_t i = 0; i < sm.count(); ++i) {
      if (sm.at(i) != s) continue;
      // The strict comparison keeps the first camera of a scene: with cameras in scenes 0, 2 and
      // 2, the first one in scene 2 is chosen.
      if (!newest || i > newestIndex) newest = c, newestIndex = i;
      break;
    }
  }
  if (inActive) return inActive;
  return newest ? newest : kept;
}

}  // namespace eng
