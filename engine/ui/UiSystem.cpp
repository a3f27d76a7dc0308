/*
 * Finds every graphic under a canvas and visits it with its screen rectangle, clip and alpha, both
 * for drawing and for hit tests. rebuild() caches the tree of objects from each graphic up to its
 * canvas and runs only when stale() sees a change. evaluate() recomputes the state of those nodes
 * on each visit, so moves and fades need no rebuild. visitAll() ties these together in that order
 * and hands the graphics over canvas by canvas.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

Rect intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that do not overlap give a size of zero, never a negative one.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect scaled(Rect r, float k) { return {r.x * k, r.y * k, r.w * k, r.h * k}; }

// The cast checks nothing, so T must be the type whose id was stored.
template <class T> T* live(Id id) { return static_cast<T*>(Entity::find(id)); }
template <class T> Id idOf(const T* c) { return c ? c->id() : Id{}; }

}  // namespace

UiSystem::UiSystem(Engine& engine)
    : engine_(engine),
      canvases_(engine.lifecycle().registryOf<Canvas>()),
      graphics_(engine.lifecycle().registryOf<Graphic>()),
      groups_(engine.lifecycle().registryOf<CanvasGroup>()),
      masks_(engine.lifecycle().registryOf<RectMask>()),
      rects_(engine.lifecycle().registryOf<RectTransform>()) {
  engine.service<HitTestRegistry>().add(this);
  engine.service<Renderer>().addOverlay(this);
}

UiSystem::~UiSystem() {
  // Looks the services up again instead of assuming that they still exist at this point.
  if (auto* r = engine_.findService<HitTestRegistry>()) r->remove(this);
  if (auto* r = engine_.findService<Renderer>()) r->removeOverlay(this);
}

bool UiSystem::stale() const {
  // The order of these six versions must match the one in which rebuild() fills builtFor_.
  const std::uint64_t now[6] = {canvases_.version(), graphics_.version(), groups_.version(),
                                masks_.version(),    rects_.version(),    engine_.lifecycle().shapeVersion()};
  return !built_ || !std::equal(std::begin(now), std::end(now), std::begin(builtFor_));
}

void UiSystem::rebuild() {
  nodes_.clear();
  entries_.clear();
  ranges_.clear();
  // A graphic belongs to the nearest object up from its own that carries a canvas (a nested
  // canvas draws its own subtree), and is drawn by that object's enabled canvases.
  std::unordered_map<const Object*, std::uint32_t> nodeOf;
  std::unordered_map<const Object*, std::vector<Entry>> byCanvasObject;
  std::vector<const Object*> path;
  for (const ComponentRegistry::Member& m : graphics_.members()) {
    auto* g = static_cast<Graphic*>(m.component);
    path.clear();
    const Object* top = nullptr;
    for (const Object* p = &g->object(); p && !top; p = p->parent()) {
      path.push_back(p);
      if (p->get<Canvas>()) top = p;
    }
    if (!top) continue;  // under no canvas: not drawn
    std::uint32_t node = UINT32_MAX;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {  // from the canvas's object down
      const Object* p = *it;
      // The index is taken before the node is pushed, so it names the slot the node is about to
      // fill. Graphics that share ancestors share their nodes, which are then evaluated once.
      auto [at, fresh] = nodeOf.try_emplace(p, static_cast<std::uint32_t>(nodes_.size()));
      if (fresh) {
        Node n;
        // The canvas's own object comes first and keeps UINT32_MAX, which marks it as a root for
        // evaluate().
        n.parent = node;
        if (p == top) n.canvas = idOf(p->get<Canvas>());
        n.rect = idOf(p->get<RectTransform>());
        n.group = idOf(p->get<CanvasGroup>());
        n.mask = idOf(p->get<RectMask>());
        nodes_.push_back(n);
      }
      node = at->second;
    }
    // Graphics keep the registry's order within their canvas, and that becomes their order of
    // drawing.
    byCanvasObject[top].push_back({g, node});
  }
  for (const ComponentRegistry::Member& m : canvases_.members()) {
    auto* c = static_cast<Canvas*>(m.component);
    const auto it = byCanvasObject.find(&c->object());
    const auto begin = static_cast<std::uint32_t>(entries_.size());
    // The entries are copied for each canvas, so two canvases on one object both visit the same
    // graphics.
    if (it != byCanvasObject.end()) entries_.insert(entries_.end(), it->second.begin(), it->second.end());
    ranges_.push_back({c, begin, static_cast<std::uint32_t>(entries_.size())});
  }
  // states_ runs parallel to nodes_, so one index serves both.
  states_.assign(nodes_.size(), {});
  builtFor_[0] = canvases_.version();
  builtFor_[1] = graphics_.version();
  builtFor_[2] = groups_.version();
  builtFor_[3] = masks_.version();
  builtFor_[4] = rects_.version();
  builtFor_[5] = engine_.lifecycle().shapeVersion();
  built_ = true;
}

void UiSystem::evaluate() {
  // Parents come before their children in nodes_, so one pass in order sees every parent done.
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const Node& n = nodes_[i];
    NodeState& s = states_[i];
    const auto* rt = live<RectTransform>(n.rect);
    s.hasRect = rt != nullptr;
    // A nested canvas is a root as well: the alpha, blocking and clip of objects above it do not
    // reach its graphics.
    if (n.parent == UINT32_MAX) {
      const Canvas* c = live<Canvas>(n.canvas);
      s.scale = c ? c->scaleFactor() : 1.f;
      s.rect = c ? c->rect() : Rect{};
      s.alpha = 1;
      s.blocks = true;
      s.clip.reset();
    } else {
      const NodeState& p = states_[n.parent];
      s.scale = p.scale;
      // An object without a RectTransform passes its parent's rectangle on, so objects below it
      // are still laid out. Its own graphics are skipped in visitAll().
      s.rect = rt ? rt->rectIn(p.rect) : p.rect;
      s.alpha = p.alpha;
      s.blocks = p.blocks;
      s.clip = p.clipChildren;
    }
    s.screen = scaled(s.rect, s.scale);
    if (const auto* g = live<CanvasGroup>(n.group); g && g->isActiveAndEnabled()) {
      // Drops what was inherited before the group's own values apply: under a parent alpha of 0.5,
      // a group of 0.8 gives 0.4, or 0.8 when it ignores its parents.
      if (g->ignoreParentGroups) s.alpha = 1, s.blocks = true;
      s.alpha *= clamp01(g->alpha);
      s.blocks = s.blocks && g->blocksRaycasts;
    }
    // The two clips are kept apart so that a mask limits the objects below it but not the graphics
    // on its own object.
    s.clipChildren = s.clip;
    if (const auto* m = live<RectMask>(n.mask); m && m->isActiveAndEnabled() && rt) {
      const Rect view = Graphic::upright(s.screen);
      // Nested masks narrow each other. If they do not overlap, the clip is an empty rectangle,
      // which differs from having no clip.
      s.clipChildren = s.clipChildren ? intersect(*s.clipChildren, view) : view;
    }
  }
}

template <class Visit> void UiSystem::visitAll(Visit&& visit) {
  if (stale()) rebuild();
  evaluate();
  // canvases by sorting order, equal ones as registered (an insertion sort: a few canvases, no buffer)
  sorted_ = ranges_;
  // Sorting orders are read afresh on each visit, so changing one needs no rebuild. The strict
  // comparison leaves equal canvases in place.
  for (std::size_t i = 1; i < sorted_.size(); ++i)
    for (std::size_t j = i; j > 0 && sorted_[j].canvas->sortingOrder < sorted_[j - 1].canvas->sortingOrder; --j)
      std::swap(sorted_[j], sorted_[j - 1]);
  for (const CanvasRange& range : sorted_) {
    const float scale = range.canvas->scaleFactor();
    for (std::uint32_t i = range.begin; i < range.end; ++i) {
      const Entry& e = entries_[i];
      const NodeState& s = states_[e.node];
      if (!s.hasRect) continue;
      // The clip points into states_, which the next evaluate() overwrites, so a visitor must not
      // keep it.
      visit(UiVisit{*e.graphic, s.screen, s.clip ? &*s.clip : nullptr, s.alpha, s.blocks, range.canvas->sortingOrder, scale});
    }
  }
}

void UiSystem::walk(const std::function<void(const UiVisit&)>& visit) { visitAll(visit); }

void UiSystem::drawOverlay(Painter& painter) {
  Renderer& renderer = engine_.service<Renderer>();
  const Rect* lastClip = nullptr;
  painter.setClip(nullptr);
  visitAll([&](const UiVisit& v) {
    // Sets the clip for each clipped graphic and once when clipping ends; a run of unclipped
    // graphics makes no calls.
    if (v.clip != lastClip || v.clip) painter.setClip(v.clip);
    lastClip = v.clip;
    UiDrawContext ctx{renderer, painter, v.scale, v.alpha};
    v.graphic.draw(ctx, v.screen);
  });
  // Leaves no clip behind for whatever uses the painter next.
  painter.setClip(nullptr);
}

void UiSystem::collect(const HitQuery& query, std::vector<Hit>& out) {
  int sequence = 0;
  visitAll([&](const UiVisit& v) {
    // Counted before the tests below, so the number is the graphic's place in the drawing order,
    // and of two hits the higher one was drawn later.
    ++sequence;
    if (!v.graphic.raycastTarget || !v.blocksRaycasts) return;
    // A press outside the mask misses the graphic even where its rectangle reaches beyond it.
    if (v.clip && !v.clip->contains(query.screen)) return;
    if (!v.graphic.hits(query.screen, v.screen)) return;
    Hit h;
    h.object = v.graphic.object();
    h.ui = true;
    h.sortingOrder = v.canvasOrder;
    h.sequence = sequence;
    out.push_back(h);
  });
}

}  // namespace eng
