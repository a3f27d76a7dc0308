/*
 * Runs a game in which each vehicle is first collected part by part and then put together.
 * SetUpVehicle creates the parts bar and the scattered layout; taps reach PickPiece, whose Fly
 * routine counts each landing until BeginBuilding swaps the layout for the frame. From then on
 * drops come in through Drop and MouseUp, which count placements until FinishVehicle starts the
 * painting and the timed step to the next vehicle. Both phases share contPieces and totalPieces,
 * so the count has to go back to zero between them. The parts bar must exist before a layout is
 * dressed, because the parts take their sprites from it.
 */
#include "games/Build/Controller.h"

#include <algorithm>
#include <set>

#include "components/Hand.h"
#include "components/Routines.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Rewards.h"
#include "core/seams/Sound.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Build/DraggingPiece.h"
#include "games/Build/Layout.h"
#include "games/Build/LooseThing.h"
#include "games/Build/Piece.h"
#include "games/Build/Puzzle.h"

namespace Build {
namespace {

/// The spread of every burst of the game: speed, life and size.
constexpr seams::Span kSpeed{0.5f, 25}, kLife{0.8f, 1}, kSize{0.3f, 1};

/// Where parts a layout leaves out are laid, along the floor in front of Keld's workbench.
constexpr eng::Vec2 kFallbackSpots[] = {{-3.4f, -2.9f}, {-1.6f, -3.0f}, {0.2f, -2.85f}, {2.0f, -3.0f}, {3.8f, -2.9f},
                                        {5.5f, -3.0f},  {-2.5f, -1.7f}, {4.6f, -1.7f}};

// The factor f is not clamped, so an animation curve that leaves 0..1 carries the value past
// either end.
eng::Vec3 lerp(eng::Vec3 a, eng::Vec3 b, float t) { return a + (b - a) * t; }

}  // namespace

// The pieces, the dragged part and the places reach the controller through these static
// references. There is one slot per type, so the controller that woke last is the one they talk
// to.
void Controller::awake() {
  Piece::controller = *this;
  DraggingPiece::controller = *this;
  Puzzle::controller = *this;
}

// Splits the layouts evenly by integer division. With 6 layouts for 3 vehicles, vehicle 1 gets
// first = 1 * 6 / 3 = 2 and count = 2, so layouts 2 and 3. With 2 layouts for 5 vehicles, vehicle
// 3 gets first = 3 * 2 / 5 = 1 and count = 1. Input out of range gives an empty block.
Controller::Block Controller::LayoutBlock(int vehicle, int layouts, int vehicles) {
  if (layouts <= 0 || vehicles <= 0 || vehicle < 0 || vehicle >= vehicles) return {};
  // With fewer layouts than vehicles the block would be empty: each vehicle takes the one
  // layout its share points at (its parts are dressed from its own bar, see DressLayout).
  const int first = std::min(vehicle * layouts / vehicles, layouts - 1);
  // first is at most layouts - 1, so the upper bound is at least 1 and the clamp's limits stay in
  // order.
  const int count = std::clamp(layouts / vehicles, 1, layouts - first);
  return {first, count};
}

// Only the entries before `stage` count as used. With used = {2, 0, -1}, stage 2 and 3 vehicles,
// the first two entries rule out 2 and 0, leaving vehicle 1. Without vehicles the result is -1,
// which SetUpVehicle ignores.
int Controller::DrawVehicle(const std::vector<int>& used, int stage, int vehicles) {
  if (vehicles <= 0) return -1;
  const int earlier = std::clamp(stage, 0, static_cast<int>(used.size()));
  std::vector<int> fresh;
  for (int v = 0; v < vehicles; ++v)
    if (std::find(used.begin(), used.begin() + earlier, v) == used.begin() + earlier) fresh.push_back(v);
  if (fresh.empty()) {
    // Fewer vehicles than stages: one comes again, but never twice in a row when there are two.
    const int last = earlier > 0 ? used[static_cast<std::size_t>(earlier - 1)] : -1;
    // With a single vehicle the last one must be allowed again, or the list would stay empty and
    // the draw below would have nothing to index.
    for (int v = 0; v < vehicles; ++v)
      if (v != last || vehicles == 1) fresh.push_back(v);
    eng::log::warn("Build: every one of the {} vehicles has been built in this game; stage {} builds one again", vehicles, stage);
  }
  return fresh[static_cast<std::size_t>(eng::random().range(0, static_cast<int>(fresh.size())))];
}

// Reads the live parts bar, so the answer depends on the vehicle now set up. The empty string also
// serves DressLayout and DragStart as the sign that the part does not exist.
std::string Controller::GetSprite(int id) const {
  eng::Object* bar = panel.get();
  eng::Object* part = bar && id >= 0 ? bar->child(static_cast<std::size_t>(id)) : nullptr;
  const auto* sr = part ? part->get<eng::SpriteRenderer>() : nullptr;
  return sr ? sr->sprite : std::string();
}

// Collected anew from the frame's children on each call. The pointers belong to the frame, so
// don't keep them beyond the life of currCar.
std::vector<Puzzle*> Controller::places() const {
  std::vector<Puzzle*> out;
  if (eng::Object* car = currCar.get())
    for (std::size_t i = 0; i < car->childCount(); ++i)
      if (auto* p = car->child(i)->get<Puzzle>()) out.push_back(p);
  return out;
}

// The icon lives in screen space while the parts live in the world, so its centre is converted
// through the main camera. Without an icon or a camera the result is the world origin.
eng::Vec2 Controller::IconWorld() const {
  eng::Object* icon = carIcon.get();
  eng::Camera* cam = eng::Camera::main();
  if (!icon || !cam) return {};
  return cam->screenToWorld(eng::RectTransform::of(*icon).screenRect().center());
}

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (!transitionObj || !transTemplate) return;
  eng::Object& picture = eng::instantiate(transTemplate, transitionObj);
  startRoutine(MoveObj(picture));
}

// Shrinks or grows the picture to a scale of 0.75 while it slides to its parent's origin, both
// linearly. From scale 1, halfway through it stands at 0.875 and half its starting offset. The
// routine also ends early once transitionMode goes off, and a transitionSeconds of 0 skips the
// loop and so the division.
eng::Routine Controller::MoveObj(eng::Ref<eng::Object> go) {
  float t = 0;
  const float s0 = go ? go->transform().localScale().x : 1.f;
  const eng::Vec3 p0 = go ? go->transform().localPosition() : eng::Vec3{};
  while (t < transitionSeconds && transitionMode) {
    // Fetched again after each wait, since the picture may have been destroyed while the routine
    // slept.
    eng::Object* o = go.get();
    if (!o) co_return;
    const float f = t / transitionSeconds;
    const float s = s0 + (0.75f - s0) * f;
    o->transform().setLocalScale(eng::Vec3{s, s, 0});
    o->transform().setLocalPosition(eng::Vec3{p0.x * (1 - f), p0.y * (1 - f), 0});
    t += eng::time().deltaTime();
    co_await eng::nextFrame();
  }
}

void Controller::Start2() {
  // Has to be sized before SetUpVehicle, which records its vehicle only when currentLevel is a
  // valid index here.
  carsUsing.assign(static_cast<std::size_t>(std::max(iterations, 0) + 1), -1);
  // Measured once, so the shelf and each later bar sit at the same height as the icon.
  panelY = IconWorld().y;
  if (eng::Object* shelf = panelParent.get()) shelf->transform().setPosition(eng::Vec3{0, panelY, 0});
  const int vehicles = static_cast<int>(cars.size());
  if (vehicles == 0) {
    eng::log::error("Build: there is no vehicle to build");
    return;
  }
  if (vehicles < iterations + 1)
    eng::log::warn("Build: {} vehicles for a game of {}; some will be built twice", vehicles, iterations + 1);
  // The instruction first, then the first vehicle's name, with Keld telling it.
  Say(instructionSound.name);
  SetUpVehicle(eng::random().range(0, vehicles));
}

// The order matters: the bar sets `panel` and totalPieces, and DressLayout needs both. A bad index
// returns before anything is changed.
void Controller::SetUpVehicle(int v) {
  const int vehicles = static_cast<int>(cars.size());
  if (v < 0 || v >= vehicles) return;
  vehicle_ = v;
  if (currentLevel >= 0 && currentLevel < static_cast<int>(carsUsing.size())) carsUsing[static_cast<std::size_t>(currentLevel)] = v;
  contPieces = 0;
  isBuilding = false;

  if (v < static_cast<int>(panelSprites.size()) && panelSprites[static_cast<std::size_t>(v)]) {
    eng::Object& bar = eng::instantiate(panelSprites[static_cast<std::size_t>(v)], panelParent.get());
    const eng::Vec3 at = bar.transform().position();
    // Only the height is replaced; x and z stay as the template has them.
    bar.transform().setPosition(eng::Vec3{at.x, panelY, at.z});
    panel = bar;
    // The bar's child count is the target for both phases: landings while collecting, placements
    // while building.
    totalPieces = static_cast<int>(bar.childCount());
  } else {
    eng::log::error("Build: vehicle {} has no parts bar", v);
    panel = {};
    totalPieces = 0;
  }

  const Block block = LayoutBlock(v, static_cast<int>(piecesTemplates.size()), vehicles);
  eng::Object* layout = nullptr;
  if (block.count > 0) {
    // Picks at random inside the vehicle's own block: with first = 2 and count = 2, a is 0 or 1
    // and layout 2 or 3 comes out.
    const int a = eng::random().range(0, block.count);
    layout = &eng::instantiate(piecesTemplates[static_cast<std::size_t>(block.first + a)]);
  } else {
    eng::log::warn("Build: no layout of scattered parts; vehicle {}'s parts lie in a row on the floor", v);
    layout = &eng::Object::create("Pieces");
  }
  currPieces = *layout;
  DressLayout(*layout);

  if (eng::Object* icon = carIcon.get())
    if (eng::Object* picture = icon->child(0))
      if (auto* img = picture->get<eng::Image>(); img && v < static_cast<int>(icons.size())) img->sprite = icons[static_cast<std::size_t>(v)];

  if (v < static_cast<int>(vehicleNarrations.size())) Say(vehicleNarrations[static_cast<std::size_t>(v)]);

  // The first vehicle only: the hand taps the first part where it lies.
  if (currentLevel == 0)
    if (Hand* h = hand.get())
      for (std::size_t i = 0; i < layout->childCount(); ++i)
        if (const Piece* p = layout->child(i)->get<Piece>(); p && p->id >= 0) {
          h->object().setActive(true);
          h->Pos(eng::Vec3{layout->child(i)->transform().position().xy(), 0});
          h->ClickStatic();
          break;
        }
}

// Works in two passes: the first dresses usable parts and removes strays and duplicates, the
// second lays out what is missing. With 5 parts on the bar and layout ids 0, 2, 2 and 7, the
// second 2 and the 7 go, then 1, 3 and 4 are added. Each part must lie there once, or the
// collecting count could not meet totalPieces.
void Controller::DressLayout(eng::Object& layout) {
  std::set<int> present;
  for (std::size_t i = 0; i < layout.childCount(); ++i) {
    eng::Object* thing = layout.child(i);
    Piece* p = thing->get<Piece>();
    // Things without a Piece, or with a negative id, are no parts and keep their own look.
    if (!p || p->id < 0) continue;
    const std::string look = GetSprite(p->id);
    if (look.empty() || present.count(p->id)) {
      // A layout made for another vehicle (or a part laid twice) has nothing to show here.
      eng::log::warn("Build: the layout's part {} is no part of vehicle {} (or lies there twice); it is taken away", p->id, vehicle_);
      thing->destroy();
      continue;
    }
    present.insert(p->id);
    dressLoose(*thing, look);
  }
  std::size_t spot = 0;
  for (int id = 0; id < totalPieces; ++id) {
    if (present.count(id)) continue;
    // `spot` advances only for parts laid here, so in the example ids 1, 3 and 4 take the first
    // three spots. A ninth missing part would share the first spot again.
    const eng::Vec2 at = kFallbackSpots[spot++ % std::size(kFallbackSpots)];
    eng::log::warn("Build: the layout leaves out part {} of vehicle {}; it lies on the floor at ({}, {})", id, vehicle_, at.x, at.y);
    makeLoose(layout, id, GetSprite(id), at, 0);
  }
}

// The hand is only hidden, because BeginBuilding shows it once more. The tap itself does not raise
// the count; that happens when Fly lands the part.
void Controller::PickPiece(int id, eng::Transform& pieceTrans) {
  if (Hand* h = hand.get()) h->object().setActive(false);
  eng::Object& piece = pieceTrans.object();
  // The first child is taken to be the shadow and goes before the part lifts off the floor.
  if (eng::Object* shadow = piece.child(0)) shadow->destroy();
  if (auto* sr = piece.get<eng::SpriteRenderer>()) sr->sortingOrder = kOrderFlying;
  if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->scorePointsSound);
  seams::rewards().StarsExplosionAt(30, pieceTrans.position(), kSpeed, kLife, kSize);
  startRoutine(Fly(piece, id));
}

// Lifts the part while it grows to 1.5 times its size, then moves it to the icon. The target is
// fixed at the start, and the part's own z is kept. The lambdas check the reference on each step,
// as the part may vanish in mid-flight.
eng::Routine Controller::Fly(eng::Ref<eng::Object> piece, int id) {
  if (!piece) co_return;
  const eng::Vec3 scale0 = piece->transform().localScale();
  const eng::Vec3 from = piece->transform().position();
  const eng::Vec3 lifted = from + eng::Vec3{0, 0.2f, 0};
  const eng::Vec3 target{IconWorld(), from.z};
  Mossbright::Routines::FloatMethod lift = [this, piece, scale0, from, lifted](float f) {
    if (eng::Object* o = piece.get()) {
      o->transform().setLocalScale(lerp(scale0, scale0 * 1.5f, pieceVerticalCurve.evaluate(f)));
      o->transform().setPosition(lerp(from, lifted, f));
    }
  };
  co_await Mossbright::Routines::DoWhile(kLiftSeconds, lift);
  Mossbright::Routines::FloatMethod flight = [this, piece, lifted, target](float f) {
    if (eng::Object* o = piece.get()) o->transform().setPosition(lerp(lifted, target, pieceHorizontalCurve.evaluate(f)));
  };
  co_await Mossbright::Routines::DoWhile(kFlightSeconds, flight);

  // In the icon: it is off the bar until the building begins.
  if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->scorePointsSound);
  seams::rewards().StarsExplosionAt(30, target, kSpeed, kLife, kSize);
  if (eng::Object* o = piece.get()) o->destroy();
  // Only the renderer is switched off, so the slot stays active and BeginBuilding can bring it
  // back. MouseUp, by contrast, deactivates the slot itself.
  if (eng::Object* bar = panel.get())
    if (eng::Object* slot = bar->child(static_cast<std::size_t>(id)))
      if (auto* sr = slot->get<eng::SpriteRenderer>()) sr->setEnabled(false);
  ++contPieces;
  // Several parts may be in the air at once; counting on landing means the last to arrive starts
  // the building, whatever the order of the taps.
  if (contPieces == totalPieces && !isBuilding && !gameFinished) BeginBuilding();

  Mossbright::Routines::FloatMethod pulse = [this](float f) {
    if (eng::Object* icon = carIcon.get()) icon->transform().setLocalScale(targetCurve.evaluate(f));
  };
  co_await Mossbright::Routines::DoWhile(kPulseSeconds, pulse);
  if (eng::Object* icon = carIcon.get()) icon->transform().setLocalScale(targetCurve.evaluate(1));
}

void Controller::BeginBuilding() {
  if (Main* m = Main::Instance()) m->OnAnswerGoodLevel(this);
  if (eng::Object* bar = panel.get())
    for (auto* sr : bar->getAllInChildren<eng::SpriteRenderer>(true)) sr->setEnabled(true);
  // DraggingPiece::DragStart refuses to begin a drag until this is set.
  isBuilding = true;
  if (eng::Object* pieces = currPieces.get()) pieces->destroy();
  currPieces = {};
  if (vehicle_ >= 0 && vehicle_ < static_cast<int>(cars.size())) currCar = eng::instantiate(cars[static_cast<std::size_t>(vehicle_)]);
  // From here the counter stands for parts placed on the frame.
  contPieces = 0;
  Say(buildNarration.name);
  // The hand, still there on the first vehicle, drags the first part to its place.
  Hand* h = hand.get();
  eng::Object* bar = panel.get();
  eng::Object* car = currCar.get();
  // MouseUp destroys the hand at the first right drop, so later vehicles normally leave here. The
  // demonstration pairs the bar's first child with the frame's first child.
  if (!h || !bar || !car || !bar->child(0) || !car->child(0)) return;
  h->object().setActive(true);
  const eng::Vec2 from = bar->child(0)->transform().position().xy(), to = car->child(0)->transform().position().xy();
  h->HoldAndTravel(eng::Vec3{from, 0}, eng::Vec3{to, 0}, 2);
}

// Called by the dragged part when the finger lifts; the result tells it whether to hide or float
// home. Places already filled are left out.
bool Controller::Drop() {
  std::vector<Puzzle*> under;
  for (Puzzle* p : places())
    if (p->pieceIn && !p->placed) under.push_back(p);
  if (under.empty()) return false;  // let go over the workshop: no mistake, the part floats home
  // A place the part fits is asked first, so a release over two places fills the right one.
  std::stable_partition(under.begin(), under.end(), [](const Puzzle* p) { return p->Fits(); });
  Puzzle* place = under.front();
  // Only the front place is judged, so one release reports at most one wrong answer.
  if (!MouseUp(place->index, place->isWheel)) return false;
  // MouseUp may already have finished the vehicle by now, but the frame still stands, since
  // NextVehicle waits before moving on.
  place->Place();
  return true;
}

bool Controller::MouseUp(int puzzleId, bool wheelPlace) {
  eng::Object* dragged = draggingPiece.get();
  DraggingPiece* d = dragged ? dragged->get<DraggingPiece>() : nullptr;
  if (!d || !dragged->activeInHierarchy() || !newSprite) return false;
  // Any wheel fits any wheel place. If wheel 3 is dropped on place 4, slot 4 leaves the bar below,
  // while slot 3 is shown again by DragEnd and can still fill place 3.
  if (puzzleId != d->id && !(wheelPlace && isWheel)) {
    if (Main* m = Main::Instance()) m->OnAnswerWrongDuckLevel(this);
    React("wrong");
    return false;
  }
  if (Hand* h = hand.get()) {
    h->object().destroy();
    hand = {};
  }
  ++contPieces;
  if (eng::Object* bar = panel.get())
    if (eng::Object* slot = bar->child(static_cast<std::size_t>(puzzleId))) slot->setActive(false);
  if (!buildingSounds.empty())
    seams::sound().PlayEffect(buildingSounds[static_cast<std::size_t>(eng::random().range(0, static_cast<int>(buildingSounds.size())))]);
  seams::rewards().StarsExplosionAt(30, dragged->transform().position(), kSpeed, kLife, kSize);
  isWheel = false;
  if (contPieces == totalPieces) FinishVehicle();
  // Shuts out a second placement from the same drag; the next DragStart opens it again.
  newSprite = false;
  return true;
}

// Painting and the wait for the next vehicle run side by side. kPaintSeconds has to stay below
// kNextSeconds, or the frame could be destroyed before its colours are fully on.
void Controller::FinishVehicle() {
  eng::log::info("Build: Finish Puzzle (vehicle {}, stage {})", vehicle_, currentLevel);
  if (Main* m = Main::Instance()) {
    seams::sound().PlayEffect(m->scorePointsSound);
    m->OnAnswerGoodLevel(this);
  }
  const eng::Vec3 centre = currCar ? currCar->transform().position() : eng::Vec3{};
  seams::rewards().StarsExplosionAt(100, centre, kSpeed, kLife, kSize);
  React("ok");
  startRoutine(Paint(currCar));
  startRoutine(NextVehicle());
}

eng::Routine Controller::Paint(eng::Ref<eng::Object> car) {
  // The frame takes its colours: the finished body shows over it, the parts stay on top.
  eng::Object* c = car.get();
  eng::Object* body = c ? c->find("Body") : nullptr;
  if (!body) co_return;
  eng::Ref<eng::SpriteRenderer> paint = *body->get<eng::SpriteRenderer>();
  body->setActive(true);
  for (float t = 0; t < kPaintSeconds;) {
    co_await eng::nextFrame();
    t += eng::time().deltaTime();
    // Time is added before the alpha is set, so the last step reaches or passes kPaintSeconds and
    // the clamp ends it at exactly 1.
    if (eng::SpriteRenderer* sr = paint.get()) sr->color.a = eng::clamp01(t / kPaintSeconds);
  }
}

eng::Routine Controller::NextVehicle() {
  co_await eng::waitSeconds(kNextSeconds);
  Next();
}

// Clears the old frame and bar, then draws before SetUpVehicle writes the new choice into
// carsUsing. currentLevel must already stand for the new stage, since DrawVehicle looks only at
// the entries before it.
void Controller::Next2() {
  if (eng::Object* car = currCar.get()) car->destroy();
  if (eng::Object* bar = panel.get()) bar->destroy();
  currCar = {};
  panel = {};
  contPieces = 0;
  isBuilding = false;
  const int v = DrawVehicle(carsUsing, currentLevel, static_cast<int>(cars.size()));
  // DragStart changes the sprite only when the part number differs. Without this reset, part 2 of
  // the new vehicle could appear with the look of part 2 of the old one.
  if (eng::Object* d = draggingPiece.get())
    if (auto* dp = d->get<DraggingPiece>()) dp->id = -1;
  SetUpVehicle(v);
}

// Unlike a wrong drop in MouseUp, this reports no wrong answer to Main.
void Controller::NotAPart() { React("wrong"); }

void Controller::End2() {
  // Only the developer's W ends a game under a drag; the part goes back to the bar.
  if (eng::Object* d = draggingPiece.get())
    if (auto* dp = d->get<DraggingPiece>()) dp->Cancel();
  // The icon is drawn over the world, so it would stay bright over the pop-up's shade.
  if (eng::Object* icon = carIcon.get()) icon->setActive(false);
}

void Controller::Restart2() { ManagerScenes::LoadScene("Build"); }

// Adds up the lengths of lines that follow one another. At time 10 a line of 3 seconds sets
// talkUntil_ to 13; a line of 2 seconds requested at the same moment moves it to 15, and TalkFor
// waits 5. A clip without a known length leaves the animation alone and returns 0.
float Controller::Say(const std::string& clip) {
  if (clip.empty()) return 0;
  const float length = seams::sound().PlayNarration(clip).value_or(0.f);
  if (length > 0) {
    // Keld talks while it is said, and a little longer when lines follow one another.
    const double now = eng::time().time();
    talkUntil_ = std::max(talkUntil_, now) + length;
    React("talk");
    // The earlier timer would otherwise send the rig to idle in the middle of the newer line.
    stopRoutine(talk_);
    talk_ = startRoutine(TalkFor(static_cast<float>(talkUntil_ - now)));
  }
  return length;
}

// The idle branch of React returns before it touches talk_, so this routine does not stop its own
// handle.
eng::Routine Controller::TalkFor(float seconds) {
  co_await eng::waitSeconds(seconds);
  React("idle");
}

// Idle and talk loop until replaced; other animations play once and fall back to idle.
void Controller::React(const char* animation) {
  eng::SkeletonAnimation* rig = keldAnim.get();
  if (!rig) return;
  const std::string name = animation;
  if (name == "idle" || name == "talk") {
    rig->setAnimation(0, name, true);
    return;
  }
  // A pending TalkFor would cut the one-off animation short with its own idle. Clearing talkUntil_
  // makes the next Say count from the present moment.
  stopRoutine(talk_);
  talkUntil_ = 0;
  rig->setAnimation(0, name, false);
  rig->addAnimation(0, "idle", true, 0);
}

}  // namespace Build
