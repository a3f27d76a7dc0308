#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <optional>

#include "engine/core/Object.h"
#include "engine/render/SceneWalk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

struct WalkState {
  float alpha = 1;
  bool blocks = true;
  std::optional<Rect> clip;
};

Rect intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void visitObject(Object& o, WalkState state, const Canvas& canvas, float scale,
                 const std::function<void(const UiVisit&)>& visit) {
  if (!o.activeInHierarchy()) return;
  if (auto* g = o.get<CanvasGroup>(); g && g->isActiveAndEnabled()) {
    if (g->ignoreParentGroups) state = {1, true, state.clip};
    state.alpha *= clamp01(g->alpha);
    state.blocks = state.blocks && g->blocksRaycasts;
  }
  auto* rt = o.get<RectTransform>();
  const Rect screen = rt ? rt->screenRect() : Rect{};
  for (const auto& c : o.components()) {
    auto* gr = dynamic_cast<Graphic*>(c.get());
    if (!gr || !gr->isActiveAndEnabled() || !rt) continue;
    visit(UiVisit{*gr, screen, state.clip ? &*state.clip : nullptr, state.alpha, state.blocks, canvas.sortingOrder, scale});
  }
  if (auto* m = o.get<RectMask>(); m && m->isActiveAndEnabled() && rt) state.clip = state.clip ? intersect(*state.clip, screen) : screen;
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    Object& child = *o.child(i);
    if (child.get<Canvas>()) continue;  // a nested canvas draws by its own order
    visitObject(child, state, canvas, scale, visit);
  }
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  engine.service<HitTestRegistry>().add(this);
  engine.service<Renderer>().addOverlay(this);
}

UiSystem::~UiSystem() {
  if (auto* r = engine_.findService<HitTestRegistry>()) r->remove(this);
  if (auto* r = engine_.findService<Renderer>()) r->removeOverlay(this);
}

void UiSystem::walk(const std::function<void(const UiVisit&)>& visit) {
  std::vector<Canvas*> canvases;
  walkScenes(engine_, [&](Object& o) {
    for (Canvas* c : o.getAll<Canvas>())
      if (c->isActiveAndEnabled()) canvases.push_back(c);
    return true;
  });
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : canvases) visitObject(c->object(), {}, *c, c->scaleFactor(), visit);
}

void UiSystem::drawOverlay(Painter& painter) {
  Renderer& renderer = engine_.service<Renderer>();
  const Rect* lastClip = nullptr;
  painter.setClip(nullptr);
  walk([&](const UiVisit& v) {
    if (v.clip != lastClip || v.clip) painter.setClip(v.clip);
    lastClip = v.clip;
    UiDrawContext ctx{renderer, painter, v.scale, v.alpha};
    v.graphic.draw(ctx, v.screen);
  });
  painter.setClip(nullptr);
}

void UiSystem::collect(const HitQuery& query, std::vector<Hit>& out) {
  int sequence = 0;
  walk([&](const UiVisit& v) {
    ++sequence;
    if (!v.graphic.raycastTarget || !v.blocksRaycasts) return;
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
