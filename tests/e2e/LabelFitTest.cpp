// Every label a child can see, laid out in each of the nine languages, on every screen: the
// splash, the title screen, the chapter menu (its title ribbons and the unfolded side menu),
// the sub-menu, the language panel and the end pop-up of every game built, while its puzzle
// box opens. A label fails when its drawn letters leave its box, overlap a neighbour, or stand
// out from what lies behind them by less than 3 : 1 (24 units and more at the reference size)
// or 4.5 : 1 (smaller).
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"
#include "menus/ParentalControl.h"
#include "tests/game/NavigationFixture.h"

namespace {

using eng::Rect;

/// Letters as they are drawn: their pixels (ARGB, rows from the top) placed on the screen.
struct Ink {
  std::string name;
  eng::Object* object = nullptr;  // hidden to see what lies behind
  Rect box;                       // where the letters must stay (screen pixels, origin bottom left)
  Rect placed;                    // where the pixels land
  SDL_Surface* pixels = nullptr;
  float referenceSize = 0;  // letter size in units of the 1334 x 750 reference
  eng::Object* canvas = nullptr;
  Rect inked;  // the bounding box of the letters themselves
};

float luminance(float r, float g, float b) {
  auto lin = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
}
float contrast(float la, float lb) { return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f); }

bool overlaps(Rect a, Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }
bool inside(Rect in, Rect box, float slack) {
  return in.x >= box.x - slack && in.y >= box.y - slack && in.x + in.w <= box.x + box.w + slack && in.y + in.h <= box.y + box.h + slack;
}
std::string str(Rect r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
         std::to_string(static_cast<int>(r.w)) + " x " + std::to_string(static_cast<int>(r.h)) + ")";
}

std::uint32_t at(const SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x];
}

/// The screen box of the letters: pixels of some opacity.
Rect inkBounds(const Ink& ink) {
  int x0 = ink.pixels->w, y0 = ink.pixels->h, x1 = -1, y1 = -1;
  for (int y = 0; y < ink.pixels->h; ++y)
    for (int x = 0; x < ink.pixels->w; ++x)
      if ((at(ink.pixels, x, y) >> 24) > 40) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  if (x1 < 0) return {};
  return {ink.placed.x + static_cast<float>(x0), ink.placed.y + ink.placed.h - static_cast<float>(y1 + 1),
          static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)};
}

eng::Object* rootCanvas(eng::Object& o) {
  eng::Object* found = nullptr;
  for (eng::Object* p = &o; p; p = p->parent())
    if (p->get<eng::Canvas>()) found = p;
  return found;
}

float groupAlpha(eng::Object& o) {
  float a = 1;
  for (eng::Object* p = &o; p; p = p->parent())
    if (auto* g = p->get<eng::CanvasGroup>()) a *= g->alpha;
  return a;
}

bool isAncestor(const eng::Object& maybe, const eng::Object& of) {
  for (const eng::Object* p = of.parent(); p; p = p->parent())
    if (p == &maybe) return true;
  return false;
}

class LabelFit : public test::Navigation, public testing::WithParamInterface<std::string> {
 protected:
  LabelFit() {
    profile.Language = GetParam();
    engine->service<eng::Renderer>();
  }
  ~LabelFit() override {
    for (Ink& i : inks_) SDL_FreeSurface(i.pixels);
  }
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }

  /// Every object of every loaded scene, hidden ones too.
  std::vector<eng::Object*> everything() const {
    std::vector<eng::Object*> all;
    std::vector<eng::Scene*> scenes{&engine->scenes().persistent()};
    for (std::size_t i = 0; i < engine->scenes().count(); ++i)
      if (eng::Scene* s = engine->scenes().at(i); s != scenes[0]) scenes.push_back(s);
    auto walk = [&all](eng::Object& o, auto& self) -> void {
      all.push_back(&o);
      for (std::size_t i = 0; i < o.childCount(); ++i) self(*o.child(i), self);
    };
    for (eng::Scene* s : scenes)
      for (eng::Object* root : s->rootObjects()) walk(*root, walk);
    return all;
  }

  /// The letters shown now: every label drawn by the user interface, and the chapter titles,
  /// which are pictures of words on a ribbon.
  void gather() {
    for (Ink& i : inks_) SDL_FreeSurface(i.pixels);
    inks_.clear();
    for (eng::Object* o : everything()) {
      if (!o->activeInHierarchy()) continue;
      if (auto* t = o->get<eng::Text>(); t && t->enabled() && !t->text.empty() && groupAlpha(*o) > 0.99f) {
        auto* rt = o->get<eng::RectTransform>();
        if (!rt) continue;
        Ink ink;
        ink.name = o->path() + " \"" + t->text + "\"";
        ink.object = o;
        ink.box = eng::Graphic::upright(rt->screenRect());
        ink.pixels = eng::Fonts::shared().render(t->drawnSpec());
        if (!ink.pixels) continue;
        ink.placed = t->drawnRect(rt->screenRect(), ink.pixels->w, ink.pixels->h);
        ink.referenceSize = t->fontSize;
        ink.canvas = rootCanvas(*o);
        inks_.push_back(ink);
      }
      if (o->name() == "Title" && o->parent() && o->parent()->find("Ribbon")) {
        auto* title = o->get<eng::SpriteRenderer>();
        auto* ribbon = o->parent()->find("Ribbon")->get<eng::SpriteRenderer>();
        if (!title || !ribbon || !title->enabled() || title->sprite.empty()) continue;
        Ink ink;
        ink.name = o->path() + " (" + title->sprite + ")";
        ink.object = o;
        // The ribbon's body: inside its notches and its outline.
        const Rect r = screenOf(ribbon->bounds());
        ink.box = {r.x + 0.07f * r.w, r.y + 0.14f * r.h, 0.86f * r.w, 0.72f * r.h};
        ink.placed = screenOf(title->bounds());
        ink.pixels = rasterised(title->sprite, ink.placed);
        if (!ink.pixels) continue;
        ink.referenceSize = 24;  // the ribbon's words are large letters
        inks_.push_back(ink);
      }
    }
    for (Ink& i : inks_) i.inked = inkBounds(i);
  }

  static Rect screenOf(Rect world) {
    eng::Camera* cam = eng::Camera::main();
    const eng::Vec2 a = cam->worldToScreen({world.x, world.y}), b = cam->worldToScreen({world.x + world.w, world.y + world.h});
    return {std::round(a.x), std::round(a.y), std::round(b.x - a.x), std::round(b.y - a.y)};
  }
  static SDL_Surface* rasterised(const std::string& sprite, Rect placed) {
    SDL_Surface* raw = eng::SpriteLibrary::shared().rasterise(sprite, static_cast<int>(placed.w), static_cast<int>(placed.h));
    if (!raw) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return s;
  }

  /// Images a label must keep clear of: visible pictures on its canvas that are not its own
  /// backing (an ancestor, or a picture that holds its whole box, such as a panel or a shade).
  std::vector<std::pair<std::string, Rect>> neighbours(const Ink& ink) const {
    std::vector<std::pair<std::string, Rect>> out;
    for (eng::Object* o : everything()) {
      if (!ink.canvas) break;
      if (!o->activeInHierarchy() || o == ink.object || isAncestor(*o, *ink.object) || isAncestor(*ink.object, *o)) continue;
      auto* img = o->get<eng::Image>();
      auto* rt = o->get<eng::RectTransform>();
      if (!img || !rt || !img->enabled() || img->color.a <= 0 || rootCanvas(*o) != ink.canvas) continue;
      eng::Vec2 c[4];
      img->turnedCorners(img->drawnRect(eng::Graphic::upright(rt->screenRect())), c);
      Rect r{c[0].x, c[0].y, 0, 0};
      for (const eng::Vec2& p : c) {
        const float x1 = std::max(r.x + r.w, p.x), y1 = std::max(r.y + r.h, p.y);
        r.x = std::min(r.x, p.x), r.y = std::min(r.y, p.y), r.w = x1 - r.x, r.h = y1 - r.y;
      }
      if (inside(ink.box, r, 0)) continue;
      out.emplace_back(o->path(), r);
    }
    for (const Ink& other : inks_)
      if (&other != &ink && other.object != ink.object && other.canvas == ink.canvas) out.emplace_back(other.name, other.inked);
    return out;
  }

  /// Checks every label shown now; `where` names the screen in the failure messages.
  void check(const std::string& where) {
    gather();
    ASSERT_FALSE(inks_.empty()) << where << ": no label at all";
    renderer().renderNow();
    const SDL_Surface* shown = renderer().frame();
    std::vector<std::uint32_t> seen(static_cast<std::size_t>(shown->w) * static_cast<std::size_t>(shown->h));
    for (int y = 0; y < shown->h; ++y)
      for (int x = 0; x < shown->w; ++x) seen[static_cast<std::size_t>(y * shown->w + x)] = at(shown, x, y);
    const int modal = modalOrder();
    for (Ink& ink : inks_) {
      SCOPED_TRACE(where + ": " + ink.name);
      // Under an open panel's shade the menus wait, dimmed on purpose, until it closes.
      if (modal > order(ink.canvas)) continue;
      if (ink.inked.w <= 0) continue;
      EXPECT_TRUE(inside(ink.inked, ink.box, 1)) << "letters at " << str(ink.inked) << " leave their box " << str(ink.box);
      for (const auto& [name, r] : neighbours(ink)) {
        const Rect shared{std::max(ink.inked.x, r.x), std::max(ink.inked.y, r.y),
                          std::min(ink.inked.x + ink.inked.w, r.x + r.w) - std::max(ink.inked.x, r.x),
                          std::min(ink.inked.y + ink.inked.h, r.y + r.h) - std::max(ink.inked.y, r.y)};
        EXPECT_FALSE(overlaps(ink.inked, r) && shared.w > 1 && shared.h > 1)
            << "letters at " << str(ink.inked) << " overlap " << name << " at " << str(r);
      }
      // What lies behind: the same frame without this label.
      ink.object->setActive(false);
      renderer().renderNow();
      ink.object->setActive(true);
      std::vector<float> ratios;
      for (int y = 0; y < ink.pixels->h; ++y)
        for (int x = 0; x < ink.pixels->w; ++x) {
          const std::uint32_t p = at(ink.pixels, x, y);
          if ((p >> 24) < 230) continue;  // the body of a letter, not its smoothed edge
          const int sx = static_cast<int>(ink.placed.x) + x, sy = static_cast<int>(ink.placed.y + ink.placed.h) - 1 - y;
          if (sx < 0 || sy < 0 || sx >= renderer().width() || sy >= renderer().height()) continue;
          // The letter as the child sees it (tinted, faded, covered by what is drawn over it)
          // against the same pixel without the label.
          const eng::Color behind = renderer().pixel(sx, sy);
          const std::uint32_t f = seen[static_cast<std::size_t>((shown->h - 1 - sy) * shown->w + sx)];
          const float lt = luminance(((f >> 16) & 0xff) / 255.f, ((f >> 8) & 0xff) / 255.f, (f & 0xff) / 255.f);
          ratios.push_back(contrast(lt, luminance(behind.r, behind.g, behind.b)));
        }
      ASSERT_FALSE(ratios.empty()) << "no letter drawn";
      // Nearly every pixel of the letters: a stray pixel of an outline behind them is no fault.
      std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 20), ratios.end());
      const float low = ratios[ratios.size() / 20];
      const float needed = ink.referenceSize >= 24 ? 3.f : 4.5f;
      EXPECT_GE(low, needed) << "contrast " << low << " : 1 with what lies behind";
    }
  }

  /// The drawing order of a root canvas; the world, below every canvas, has none.
  static int order(eng::Object* canvas) {
    auto* c = canvas ? canvas->get<eng::Canvas>() : nullptr;
    return c ? c->sortingOrder : std::numeric_limits<int>::min();
  }
  /// The order of the highest canvas that shades the whole screen (an open panel), if any.
  int modalOrder() const {
    int best = std::numeric_limits<int>::min();
    const Rect screen{0, 0, static_cast<float>(engine->service<eng::Renderer>().width()),
                      static_cast<float>(engine->service<eng::Renderer>().height())};
    for (eng::Object* o : everything()) {
      auto* img = o->get<eng::Image>();
      auto* rt = o->get<eng::RectTransform>();
      if (!o->activeInHierarchy() || !img || !rt || !img->enabled() || img->color.a <= 0.2f) continue;
      if (inside(screen, eng::Graphic::upright(rt->screenRect()), 1)) best = std::max(best, order(rootCanvas(*o)));
    }
    return best;
  }

  /// Writes the frame for a person to look at, into the temporary folder ("quorvalen-labels").
  void shoot(const std::string& screen) {
    const auto dir = std::filesystem::temp_directory_path() / "quorvalen-labels";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer().saveScreenshot((dir / (GetParam() + "_" + screen + ".png")).string()));
  }

  /// Goes to a scene and lets it settle (the curtain cleared, the labels translated).
  void open(const std::string& scene) {
    engine->scenes().load(scene);
    ASSERT_TRUE(waitScene(scene)) << scene;
    seconds(0.5);
  }

 private:
  std::vector<Ink> inks_;
};

TEST_P(LabelFit, EveryLabelOfEveryScreenFitsAndReads) {
  startGame();
  seconds(1.5);
  check("splash, first panel");
  seconds(3);
  check("splash, second panel");

  open("Lobby");
  check("title screen");
  shoot("title");

  open("Menu");
  check("chapter menu");
  shoot("chapters");
  tap("Desplegable/Options");
  seconds(0.5);
  check("chapter menu, side menu unfolded");

  // The parental gate, then the parents' corner with its second question and its notice.
  ParentalControl::Open([] {});
  ASSERT_TRUE(framesUntil([&] { return shown("ParentalControl/Board"); }, 30));
  frames(2);
  check("parental gate");
  shoot("gate");
  tap("ParentalControl/Board/Close");
  ManagerScenes::LoadSceneAdditiveMerge("ParentsCorner");
  ASSERT_TRUE(framesUntil([&] { return shown("ParentsCorner/Board"); }, 30));
  frames(2);
  check("parents' corner");
  shoot("corner");
  tap("ParentsCorner/Board/Erase");
  check("parents' corner, erase question");
  tap("ParentsCornerConfirm/Panel/No");
  seams::profile().SaveProblem = [] {
    return std::optional<std::string>("the profile /home/child/.local/share/Quorvalen/Saves/UserInfoQuorvalen.binary: No space left on device");
  };
  frames(2);
  check("parents' corner, not saved");
  shoot("corner_notice");
  tap("ParentsCorner/Board/Close");
  frames(2);
  // Again with every game won, some of them many times, and every picture open.
  for (int g = 0; g < kGameCount; ++g) profile.Scores->push_back(Score(std::string(kGameSceneNames[static_cast<std::size_t>(g)]), 1, 1 + g * 7));
  profile.puzzleLock->assign(40, true);
  seams::profile().SaveProblem = [] { return std::optional<std::string>(); };
  ManagerScenes::LoadSceneAdditiveMerge("ParentsCorner");
  ASSERT_TRUE(framesUntil([&] { return shown("ParentsCorner/Board"); }, 30));
  frames(2);
  check("parents' corner, everything won");
  shoot("corner_full");
  tap("ParentsCorner/Board/Close");
  frames(2);
  profile.Scores->clear();
  profile.puzzleLock->assign(40, false);

  Desplegable2::Instance()->CallbackLanguage();
  ASSERT_TRUE(framesUntil([&] { return shown("Lenguage"); }, 30));
  seconds(0.3);
  check("language panel");
  shoot("languages");

  for (int chapter : {0, 3}) {
    SubMenuCreator::index = chapter;
    open("SubMenu");
    check("sub-menu of chapter " + std::to_string(chapter));
    shoot("submenu_" + std::to_string(chapter));
  }

  // Every game built, at its end: already won once, so its play starts at once and the win
  // opens the second jigsaw picture, with the puzzle box rising under the title.
  for (int g = 0; g < kGameCount; ++g) {
    if (!buildList().at(g + 1)) continue;
    const std::string name(kGameSceneNames[static_cast<std::size_t>(g)]);
    win(g);
    engine->scenes().load(g + 1);
    ASSERT_TRUE(waitScene(name)) << name;
    seconds(0.5);
    Level* level = nullptr;
    for (eng::Object* root : engine->scenes().active()->rootObjects())
      if (!level) level = root->getInChildren<Level>(true);
    ASSERT_NE(level, nullptr) << name;
    level->End(true);
    for (int step = 0; step <= 6; ++step) {
      check(name + "'s end pop-up at " + std::to_string(step * 0.25) + " s");
      seconds(0.25);
    }
    shoot(name + "_end");
  }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LabelFit, testing::ValuesIn(Main::Languages),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
