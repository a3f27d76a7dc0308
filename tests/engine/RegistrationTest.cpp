// The renderer, the interface, the pointer and the main camera find their components by
// registration. Whatever happens to the scenes (objects switched on and off, moved under
// other parents, reordered, deleted, made; components enabled, disabled, added; scenes loaded
// additively; objects kept across loads), what they find and its order must be what a walk of
// every scene finds: the walk is written out here as the reference.
#include <random>
#include <string>
#include <vector>

#include "engine/input/PointerDispatcher.h"
#include "engine/render/BoundsHitTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/Headless.h"
#include "tests/support/Scenes.h"

namespace {

using eng::Object;

/// A drawable that is not a sprite renderer: two quads at its transform.
class TwoQuads : public eng::Component, public eng::Drawable {
 public:
  // The second quad uses order + 1, so another item can sort between the two quads of one
  // component.
  int order = 0;
  void collectDraws(eng::DrawSink& sink) override {
    eng::SpriteQuad q;
    q.sprite = "showcase/star";
    q.world = transform().world();
    q.sortingOrder = order;
    sink.quad(q);
    q.sortingOrder = order + 1;
    sink.quad(q);
  }
};

// ---- the reference: a walk of every active object of every scene ---------------------------

template <class F> void walkActive(Object& o, F& f) {
  // An inactive object hides its whole subtree, so the walk turns back here without looking at the
  // children.
  if (!o.activeInHierarchy()) return;
  f(o);
  // Parents come before their children and siblings go by index. This order defines every sequence
  // number in the reference.
  for (std::size_t i = 0; i < o.childCount(); ++i) walkActive(*o.child(i), f);
}
// Scenes are walked in the manager's order and the persistent scene last, so its objects get the
// highest sequence numbers.
template <class F> void walkScenes(eng::Engine& engine, F f) {
  eng::SceneManager& sm = engine.scenes();
  for (std::size_t i = 0; i < sm.count(); ++i)
    for (Object* root : sm.at(i)->rootObjects()) walkActive(*root, f);
  for (Object* root : sm.persistent().rootObjects()) walkActive(*root, f);
}

/// What the world pass draws, in order: sprite, position, order and sequence of each item.
struct Drawn {
  std::string sprite;
  float x, y;
  int order, sequence;
  bool line;
  // Positions are compared exactly, without a tolerance, so both sides must arrive at the very
  // same numbers.
  bool operator==(const Drawn&) const = default;
};
// Lets a failed comparison print readable items instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Drawn& d) {
  return os << (d.line ? "line" : d.sprite) << "@" << d.x << "," << d.y << " o" << d.order << " s" << d.sequence;
}

std::vector<Drawn> drawnBy(const eng::WorldView& view) {
  std::vector<Drawn> out;
  for (const eng::WorldItem& it : view.items)
    out.push_back({eng::SpriteLibrary::shared().name(it.q.sprite), it.q.world.tx, it.q.world.ty, it.q.sortingOrder, it.sequence, it.line});
  return out;
}

// Builds the expected draw list from nothing on each call: it walks the objects, numbers what they
// draw, then sorts. It uses no registered lists, so a stale registration shows up as a difference.
eng::WorldView walkWorld(eng::Engine& engine, const eng::Camera& camera) {
  struct Sink : eng::DrawSink {
    eng::WorldView* view;
    int* seq;
    void quad(const eng::SpriteQuad& q) override {
      eng::WorldItem& it = view->items.emplace_back();
      it.q = q;
      // Quads from a sink share the counter with sprites and lines, so a component that draws two
      // quads takes two numbers in a row.
      it.sequence = (*seq)++;
    }
  };
  eng::WorldView view;
  int sequence = 0;
  Sink sink;
  sink.view = &view;
  sink.seq = &sequence;
  walkScenes(engine, [&](Object& o) {
    const int layer = o.layer();
    // Layers outside 0 to 31 have no bit in the mask and are always drawn; the range test also
    // keeps the shift valid. The return skips this object only, and its children are still
    // visited.
    if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1u << layer))) return;
    for (const auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* sr = dynamic_cast<eng::SpriteRenderer*>(c.get())) {
        // A renderer with neither sprite nor texture draws nothing and must not use up a sequence
        // number, or all later items would be off by one.
        if (sr->sprite.empty() && !sr->texture) continue;
        eng::WorldItem& it = view.items.emplace_back();
        it.q = sr->quad();
        it.sequence = sequence++;
      } else if (auto* lr = dynamic_cast<eng::LineRenderer*>(c.get())) {
        eng::WorldItem& it = view.items.emplace_back();
        // A line's item carries only its order and depth; its position stays at the default, so
        // Drawn marks it by the flag instead of a sprite name.
        it.line = true;
        it.q.sortingOrder = lr->sortingOrder;
        it.q.depth = o.transform().position().z;
        it.sequence = sequence++;
      } else if (dynamic_cast<eng::SpriteMask*>(c.get())) {
      } else if (auto* d = dynamic_cast<eng::Drawable*>(c.get())) {
        // Reached only by drawables that are none of the kinds above. A sprite mask ends in the
        // empty branch before this and takes no number.
        d->collectDraws(sink);
      }
    }
  });
  // Layer decides first, then order, then depth with the larger value drawn earlier, so that
  // nearer items cover it. Sequence numbers are unique, so no two items tie: with equal layer and
  // order, depth 1 comes before depth 0.
  std::stable_sort(view.items.begin(), view.items.end(), [](const eng::WorldItem& a, const eng::WorldItem& b) {
    if (a.q.sortingLayer != b.q.sortingLayer) return a.q.sortingLayer < b.q.sortingLayer;
    if (a.q.sortingOrder != b.q.sortingOrder) return a.q.sortingOrder < b.q.sortingOrder;
    if (a.q.depth != b.q.depth) return a.q.depth > b.q.depth;
    return a.sequence < b.sequence;
  });
  return view;
}

/// What the interface visits, in order, with everything it hands to each graphic.
struct Visited {
  const eng::Graphic* graphic;
  eng::Rect screen;
  bool clipped;
  eng::Rect clip;
  float alpha;
  bool blocks;
  int order;
  // Includes the graphic's address, so two graphics that look alike still count as different.
  bool operator==(const Visited&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Visited& v) {
  return os << v.graphic->object().path() << " [" << v.screen.x << "," << v.screen.y << " " << v.screen.w << "x" << v.screen.h
            << "] a" << v.alpha << (v.blocks ? " blocks" : "") << (v.clipped ? " clipped" : "") << " o" << v.order;
}

// What an object passes down to its children. It is handed over by value, so a group or mask in
// one branch cannot affect its siblings.
struct UiState {
  float alpha = 1;
  bool blocks = true;
  std::optional<eng::Rect> clip;
};

eng::Rect intersect(eng::Rect a, eng::Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that do not meet give a size of 0 instead of a negative one: x 0 to 10 against x 20
  // to 25 gives a width of max(0, 10 - 20) = 0.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The order inside matters: the object's group applies to its own graphics and to its children,
// while its mask is applied after its own graphics and so clips the children only.
void visitUi(Object& o, UiState state, const eng::Canvas& canvas, std::vector<Visited>& out) {
  if (!o.activeInHierarchy()) return;
  if (auto* g = o.get<eng::CanvasGroup>(); g && g->isActiveAndEnabled()) {
    // Drops the inherited alpha and blocking but keeps the clip, since masks still hold for a
    // group that ignores its parents.
    if (g->ignoreParentGroups) state = {1, true, state.clip};
    // Alphas multiply on the way down: 0.5 inside 0.5 gives 0.25.
    state.alpha *= eng::clamp01(g->alpha);
    // Once a group lets presses through, the groups below it cannot block again unless they ignore
    // their parents.
    state.blocks = state.blocks && g->blocksRaycasts;
  }
  auto* rt = o.get<eng::RectTransform>();
  const eng::Rect screen = rt ? rt->screenRect() : eng::Rect{};
  for (const auto& c : o.components()) {
    auto* gr = dynamic_cast<eng::Graphic*>(c.get());
    // Without a RectTransform there is no screen rectangle, so such a graphic is not visited at
    // all.
    if (!gr || !gr->isActiveAndEnabled() || !rt) continue;
    out.push_back({gr, screen, state.clip.has_value(), state.clip.value_or(eng::Rect{}), state.alpha, state.blocks, canvas.sortingOrder});
  }
  if (auto* m = o.get<eng::RectMask>(); m && m->isActiveAndEnabled() && rt) {
    const eng::Rect view = eng::Graphic::upright(screen);
    // Nested masks narrow each other; the first one on the way down starts the clip.
    state.clip = state.clip ? intersect(*state.clip, view) : view;
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    Object& child = *o.child(i);
    // A nested canvas is visited from walkUi with a fresh state, so the groups and masks above it
    // do not reach into it. If it is disabled, its whole subtree is left out.
    if (child.get<eng::Canvas>()) continue;
    visitUi(child, state, canvas, out);
  }
}

std::vector<Visited> walkUi(eng::Engine& engine) {
  std::vector<eng::Canvas*> canvases;
  walkScenes(engine, [&](Object& o) {
    for (eng::Canvas* c : o.getAll<eng::Canvas>())
      if (c->isActiveAndEnabled()) canvases.push_back(c);
  });
  // The sort is stable, so canvases of equal order stay in the order of the walk.
  std::stable_sort(canvases.begin(), canvases.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<Visited> out;
  for (eng::Canvas* c : canvases) visitUi(c->object(), {}, *c, out);
  return out;
}

eng::Camera* walkMainCamera(eng::Engine& engine) {
  auto inScene = [](const eng::Scene& s) -> eng::Camera* {
    eng::Camera* found = nullptr;
    auto look = [&found](Object& o) {
      // The first camera of the walk wins, and one that draws into a target of its own never
      // counts as the main camera.
      for (auto* c : o.getAll<eng::Camera>())
        if (!found && c->isActiveAndEnabled() && c->isMain && !c->target) found = c;
    };
    for (Object* root : s.rootObjects()) walkActive(*root, look);
    return found;
  };
  eng::SceneManager& sm = engine.scenes();
  // The active scene has the first say, then the scenes from the last to the first, then the
  // persistent one.
  if (sm.active())
    if (auto* c = inScene(*sm.active())) return c;
  // The index is unsigned, so it is tested before it is lowered; a plain countdown with i >= 0
  // would never end.
  for (std::size_t i = sm.count(); i-- > 0;)
    if (auto* c = inScene(*sm.at(i))) return c;
  return inScene(sm.persistent());
}

// ---- the scenes and what is done to them ----------------------------------------------------

const char* kArts[] = {"showcase/star", "showcase/ball", "showcase/box"};

class Registration : public test::Headless {
 protected:
  void SetUp() override {
    eng::log::setEchoLevel(eng::log::Level::Error);
    test::loadScene(*engine, "First", [this](eng::Scene&) { build("A"); });
    buildList().add("Second", [this](eng::Scene&) { build("B"); });
    engine->scenes().load("Second", eng::LoadMode::Additive);
    frames(2);
    Object& kept = Object::create("Kept");
    kept.add<eng::SpriteRenderer>("showcase/box").sortingOrder = 1;
    // Kept so that the single load at the end of the long test has something that must survive it.
    engine->scenes().keepAcrossLoads(kept);
    remember(kept);
  }
  // The echo level is not held by the engine object, so it is put back for the tests that run
  // afterwards.
  void TearDown() override { eng::log::setEchoLevel(eng::log::Level::Warning); }

  void remember(Object& o) { objects.emplace_back(o); }

  /// A world of nested sprites, a line, a mask, a drawable and a camera, and a canvas with
  /// panels, a nested canvas, groups and a mask.
  void build(const std::string& tag) {
    Object& cam = Object::create(tag + "Camera");
    cam.add<eng::Camera>();
    remember(cam);
    for (int i = 0; i < 4; ++i) {
      Object& group = Object::create(tag + "Group" + std::to_string(i));
      group.transform().setPosition(eng::Vec2{static_cast<float>(i), 0.5f * i});
      // Orders are only 0 or 1, so many sprites tie and the sequence number has to decide between
      // them.
      group.add<eng::SpriteRenderer>(kArts[i % 3]).sortingOrder = i % 2;
      remember(group);
      for (int k = 0; k < 3; ++k) {
        Object& part = Object::create(tag + "Part" + std::to_string(i) + std::to_string(k), &group);
        part.transform().setLocalPosition({0.3f * k, 0.1f * k, 0});
        part.add<eng::SpriteRenderer>(kArts[k]).sortingOrder = k % 2;
        if (k == 1) part.add<eng::BoundsHitTarget>();
        // One part in each build has a sprite and a drawable on the same object, which checks the
        // order of components within an object.
        if (k == 2 && i == 1) part.add<TwoQuads>();
        remember(part);
      }
    }
    Object& line = Object::create(tag + "Line");
    line.add<eng::LineRenderer>().points = {{-1, -1}, {1, 1}};
    // The mask shares its object with the line, so the line must be collected and the mask passed
    // over.
    line.add<eng::SpriteMask>("showcase/blob");
    remember(line);

    Object& canvas = Object::create(tag + "Canvas");
    canvas.add<eng::Canvas>();
    eng::RectTransform::of(canvas);
    // A mask on the canvas itself clips all its panels; the third panel adds a second mask inside
    // it.
    canvas.add<eng::RectMask>();
    remember(canvas);
    for (int p = 0; p < 3; ++p) {
      Object& panel = Object::create(tag + "Panel" + std::to_string(p), &canvas);
      eng::RectTransform::of(panel).place({0.25f + 0.25f * p, 0.5f}, {300, 400}, {});
      panel.add<eng::Image>("showcase/panel");
      if (p == 1) panel.add<eng::CanvasGroup>().alpha = 0.5f;
      if (p == 2) panel.add<eng::RectMask>();
      remember(panel);
      for (int k = 0; k < 3; ++k) {
        Object& item = Object::create(tag + "Item" + std::to_string(p) + std::to_string(k), &panel);
        eng::RectTransform::of(item).place({0.5f, 0.2f + 0.3f * k}, {200, 100}, {10.f * k, 0});
        item.add<eng::Image>("showcase/button");
        if (k == 1) item.add<eng::Button>();
        remember(item);
      }
    }
    Object& inner = Object::create(tag + "InnerCanvas", &canvas);
    // Order 1 puts the inner canvas after the outer canvases of every scene, which have order 0,
    // although it is nested in one of them.
    inner.add<eng::Canvas>().sortingOrder = 1;
    eng::RectTransform::of(inner);
    Object& badge = Object::create(tag + "Badge", &inner);
    eng::RectTransform::of(badge).place({0.9f, 0.9f}, {80, 80}, {});
    badge.add<eng::Image>("showcase/star");
    remember(inner);
    remember(badge);
  }

  std::vector<Object*> live() {
    std::vector<Object*> out;
    for (auto& r : objects)
      if (Object* o = r.get(); o && !o->destroyPending()) out.push_back(o);
    return out;
  }

  /// One change of the kind games make, picked by the random source.
  std::string change(std::mt19937& rng) {
    std::vector<Object*> pool = live();
    if (pool.empty()) return "nothing left";
    // The distribution includes its upper bound, hence size - 1; the early return for an empty
    // pool keeps that from wrapping round.
    auto pick = [&]() -> Object& { return *pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)]; };
    Object& o = pick();
    // Eleven equally likely numbers: 0 to 9 are changes, and 10 runs a frame.
    switch (std::uniform_int_distribution<int>(0, 10)(rng)) {
      case 0:
        o.setActive(!o.activeSelf());
        return "switch " + o.path();
      case 1:
        if (o.components().empty()) return "no component on " + o.path();
        o.components()[std::uniform_int_distribution<std::size_t>(0, o.components().size() - 1)(rng)]->setEnabled(rng() % 2);
        return "enable or disable a component of " + o.path();
      case 2: {
        Object& p = pick();
        // Picking the same object twice moves it to the top level instead of under itself.
        o.setParent(&p == &o ? nullptr : &p, rng() % 2);
        return "move " + o.name() + " under " + p.name();
      }
      case 3:
        o.setSiblingIndex(std::uniform_int_distribution<int>(0, 5)(rng));
        return "reorder " + o.path();
      case 4:
        o.destroy();
        // The path can still be read because the object lives on until a later frame deletes it.
        return "delete " + o.path();
      case 5: {
        Object& made = Object::create("Made", rng() % 2 ? &o : nullptr);
        if (rng() % 2) made.add<eng::SpriteRenderer>(kArts[rng() % 3]).sortingOrder = static_cast<int>(rng() % 3);
        else made.add<eng::Image>("showcase/box");
        remember(made);
        return "make under " + o.path();
      }
      case 6:
        if (auto* sr = o.get<eng::SpriteRenderer>()) sr->sortingOrder = static_cast<int>(rng() % 3);
        // A z of -1, 0 or 1 changes the depth, which decides between sprites of equal layer and
        // order.
        o.transform().setLocalPosition({o.transform().localPosition().xy(), static_cast<float>(rng() % 3) - 1});
        return "resort " + o.path();
      case 7:
        if (auto* c = o.get<eng::Canvas>()) c->sortingOrder = static_cast<int>(rng() % 3) - 1;
        // The alpha is a multiple of a quarter, from 0 to 1. The else below belongs to this test,
        // so a group is added only where there is none, one time in four.
        if (auto* g = o.get<eng::CanvasGroup>()) g->alpha = 0.25f * static_cast<float>(rng() % 5);
        else if (rng() % 4 == 0) o.add<eng::CanvasGroup>().blocksRaycasts = false;
        return "canvas order or group of " + o.path();
      case 8:
        // Layers 0 to 2 are used, and the comparison hides layer 2, so this makes objects vanish
        // from and return to the draw list.
        o.setLayer(static_cast<int>(rng() % 3));
        return "layer of " + o.path();
      case 9:
        if (o.get<eng::RectTransform>()) {
          o.add<eng::RectMask>().setEnabled(rng() % 4 != 0);
          return "mask on " + o.path();
        }
        o.add<eng::Camera>().isMain = rng() % 2;
        return "camera on " + o.path();
      default:
        frames(1);  // deletions happen, scenes settle
        return "a frame";
    }
  }

  // Compares three results with the walk: the main camera and what it draws, what the interface
  // visits, and what the pointer hits. No frame is run here, so the registered lists must be right
  // immediately after a change.
  void expectSameAsTheWalk(const std::string& after) {
    SCOPED_TRACE("after: " + after);
    eng::Camera* main = walkMainCamera(*engine);
    ASSERT_EQ(eng::Camera::main(), main);
    if (main) {
      // Set on each call because a change can make another camera the main one. Both sides read
      // the mask from this same camera.
      main->cullingMask = ~(1u << 2);  // layer 2 is not drawn
      eng::WorldView view;
      engine->service<eng::WorldRegistry>().collect(*main, view);
      // Sequence numbers are compared as well, so equal pictures with different numbering still
      // fail.
      ASSERT_EQ(drawnBy(view), drawnBy(walkWorld(*engine, *main)));
    }
    std::vector<Visited> visited;
    engine->service<eng::UiSystem>().walk([&](const eng::UiVisit& v) {
      // The clip comes as a pointer that is null for no clip; it is turned into the flag and empty
      // rectangle that visitUi writes.
      visited.push_back({&v.graphic, v.screen, v.clip != nullptr, v.clip ? *v.clip : eng::Rect{}, v.alpha, v.blocksRaycasts, v.canvasOrder});
    });
    ASSERT_EQ(visited, walkUi(*engine));
    // World hits: the hit targets' sequence is their object's place in the walk.
    std::vector<std::pair<std::string, int>> hits, walked;
    auto& dispatcher = engine->service<eng::PointerDispatcher>();
    int index = 0;
    std::vector<std::pair<Object*, int>> places;
    // Every active object takes a place, drawn or not, so these numbers differ from the draw
    // sequence: a scene's first camera has place 0 and its first group place 1.
    walkScenes(*engine, [&](Object& o) { places.emplace_back(&o, index++); });
    for (const eng::Hit& h : dispatcher.hitsAt({667 + 100, 375 + 40}))
      if (!h.ui) hits.emplace_back(h.object->path(), h.sequence);
    for (auto& [o, place] : places) {
      auto* t = o->get<eng::BoundsHitTarget>();
      auto* sr = o->get<eng::SpriteRenderer>();
      // A target counts only while both it and its sprite renderer are enabled and the sprite
      // covers the point.
      if (t && t->isActiveAndEnabled() && sr && sr->isActiveAndEnabled() &&
          sr->containsWorld(eng::PointerDispatcher::screenToWorld({667 + 100, 375 + 40})))
        walked.emplace_back(o->path(), place);
    }
    // The dispatcher lists hits in its own order and the walk in another, so both are sorted. The
    // place in each pair still tells apart two objects with the same path.
    std::sort(hits.begin(), hits.end());
    std::sort(walked.begin(), walked.end());
    ASSERT_EQ(hits, walked);
  }

  std::vector<eng::Ref<Object>> objects;
};

}  // namespace

TEST_F(Registration, WhatIsDrawnAndHitIsWhatAWalkOfTheScenesFindsAfterEveryChange) {
  // A fixed seed repeats the same changes on each run, so the step number in a failure message
  // leads back to the same state.
  std::mt19937 rng(2024);
  expectSameAsTheWalk("the scenes were built");
  for (int step = 0; step < 400; ++step) {
    const std::string what = change(rng);
    // Called after every single change, mostly with no frame between, so a list that is only
    // brought up to date by the next frame would fail.
    expectSameAsTheWalk(what + " (step " + std::to_string(step) + ")");
    // A fatal assertion leaves only the helper it stands in, so the loop has to stop itself before
    // later steps bury the first failure.
    if (HasFatalFailure()) return;
  }
  // a single load replaces both scenes; the kept object stays
  buildList().add("Third", [this](eng::Scene&) { build("C"); });
  engine->scenes().load("Third");
  frames(2);
  expectSameAsTheWalk("a single load");
}

namespace {
/// Counts the presses it receives.
class Presses : public eng::Component, public eng::PointerHandler {
 public:
  int count = 0;
  void onPointerDown(const eng::PointerEventData&) override { ++count; }
};
}  // namespace

// A panel over a world box; the panel's item reaches out beyond the panel on the right.
TEST_F(Registration, AMaskOrAGroupAddedLaterTakesEffectAtOnce) {
  test::loadScene(*engine, "Late", [](eng::Scene&) {
    Object::create("Camera").add<eng::Camera>().background = eng::Color::black();
    Object& box = Object::create("Box");
    auto& sr = box.add<eng::SpriteRenderer>("showcase/box");
    // 800 by 400 px around the centre, so the box lies behind both points that are tapped below.
    sr.size = {8, 4};
    box.add<eng::BoundsHitTarget>();
    box.add<Presses>();
    Object& canvas = Object::create("Canvas");
    canvas.add<eng::Canvas>();
    Object& panel = Object::create("Panel", &canvas);
    eng::RectTransform::of(panel).place({0.5f, 0.5f}, {400, 200}, {});
    panel.add<eng::Image>().color = eng::Color::rgb(0xFF0000);
    panel.add<Presses>();
    Object& item = Object::create("Item", &panel);
    // The item spans x 367 to 967 and the panel 467 to 867, so 100 px stick out on each side.
    eng::RectTransform::of(item).place({0.5f, 0.5f}, {600, 100}, {});
    item.add<eng::Image>().color = eng::Color::rgb(0x0000FF);
    item.add<Presses>();
  });
  frames(1);
  auto& renderer = engine->service<eng::Renderer>();
  auto presses = [&](const char* path) { return test::find(*engine, path).get<Presses>()->count; };
  auto tap = [&](eng::Vec2 at) {
    engine->input().press(at);
    frames(1);
    engine->input().release(at);
    frames(1);
  };
  // x 917 is 50 px outside the panel and 50 px inside the item, well clear of both edges.
  const eng::Vec2 beyondPanel{667 + 250, 375}, centre{667, 375};
  renderer.renderNow();
  EXPECT_EQ(renderer.pixel(667 + 250, 375), eng::Color::rgb(0x0000FF)) << "the item shows beyond its panel";
  tap(beyondPanel);
  EXPECT_EQ(presses("Canvas/Panel/Item"), 1);

  test::find(*engine, "Canvas/Panel").add<eng::RectMask>();
  // Renders with no frame in between, so the new mask must count in the very next picture.
  renderer.renderNow();
  EXPECT_NE(renderer.pixel(667 + 250, 375), eng::Color::rgb(0x0000FF)) << "clipped by the new mask";
  tap(beyondPanel);
  EXPECT_EQ(presses("Canvas/Panel/Item"), 1);
  // The box had no press before this, so the first tap was stopped by the item and only the masked
  // one got through.
  EXPECT_EQ(presses("Box"), 1) << "the press went through to the world";

  // The group is on the panel but must free the item as well. The centre lies inside the mask, so
  // here only the group can let the press through.
  test::find(*engine, "Canvas/Panel").add<eng::CanvasGroup>().blocksRaycasts = false;
  tap(centre);
  EXPECT_EQ(presses("Canvas/Panel/Item"), 1);
  EXPECT_EQ(presses("Box"), 2) << "a group that lets presses through";
}
