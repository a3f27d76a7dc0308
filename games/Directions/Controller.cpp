/*
 * Runs a round from laying arrows to the next map. The grid of cells is built once in Start2, and
 * LoadLevel repaints it for each map. AddDirectionArrow fills a slot and lets CreateWay extend the
 * dotted road; StartRoad then replays the slots through GetNextCell, with Update2 moving the truck
 * between cells. A drive ends in Arrived or CrashCar, both of which hand over to waits spread
 * across frames, so Busy has to hold input back meanwhile. Drawing and driving share nextCell: it
 * is the road's end while arrows are laid and the truck's target during a drive.
 */
#include "games/Directions/Controller.h"

#include <algorithm>

#include "components/Hand.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Sound.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/Vibration.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "games/Directions/ArrowDrag.h"
#include "games/Directions/ArrowsStart.h"
#include "games/Directions/Cell.h"
#include "games/Directions/CheckRoad.h"
#include "games/Directions/DirectionSections.h"
#include "games/Directions/FinishMap.h"
#include "games/Directions/TruckSound.h"

namespace Directions {
namespace {

/// Half a cell in the arrow's direction.
eng::Vec3 halfStep(ArrowType a, float width, float height) {
  // With a cell width of 1.2, RightArrow gives {0.6, 0, 0}: the edge shared with the neighbour,
  // where a road piece is centred and where a bump turns round.
  switch (a) {
    case ArrowType::UpArrow: return {0, height * 0.5f, 0};
    case ArrowType::RightArrow: return {width * 0.5f, 0, 0};
    case ArrowType::DownArrow: return {0, -height * 0.5f, 0};
    case ArrowType::LeftArrow: return {-width * 0.5f, 0, 0};
    case ArrowType::NoneArrow: break;
  }
  return {};
}

/// Moves `o` toward `target` by at most `step`; true once it is within Controller::kArrived.
bool moveToward(eng::Object& o, eng::Vec3 target, float step) {
  eng::Transform& t = o.transform();
  const eng::Vec3 at = t.position();
  const eng::Vec3 to{target.x - at.x, target.y - at.y, 0};
  const float d = to.length();
  // Landing exactly on the target when it is within one step prevents overshoot, and also keeps a
  // distance of zero out of the division. The object's own z is kept, so its depth doesn't change.
  t.setPosition(d <= step ? eng::Vec3{target.x, target.y, at.z} : at + to * (step / d));
  return eng::Vec2::distance(t.position().xy(), target.xy()) < Controller::kArrived;
}

}  // namespace

void Controller::awake() {
  DirectionSections::controller = this;
  ArrowDrag::controller = this;
  ArrowsStart::controller = this;
  CheckRoad::controller = this;
  FinishMap::controller = this;
  eng::Object& parent = eng::Object::create("Map Parent", bgTransform.get());
  parent.transform().setPosition(mapPos);
  mapParent = parent;
}

void Controller::onDestroy() {
  // Cleared only while it still points here, so a controller that registered itself later keeps
  // its place.
  if (DirectionSections::controller.get() == this) DirectionSections::controller = nullptr;
  if (ArrowDrag::controller.get() == this) ArrowDrag::controller = nullptr;
  if (ArrowsStart::controller.get() == this) ArrowsStart::controller = nullptr;
  if (CheckRoad::controller.get() == this) CheckRoad::controller = nullptr;
  if (FinishMap::controller.get() == this) FinishMap::controller = nullptr;
  StopEngineLoop(mss);
}

bool Controller::Busy() const { return isChecking || crashing_ || changingMap_ || gameFinished || transitionMode; }

ArrowType Controller::SlotType(int i) const {
  // Out of range reads as an empty slot, which lets GetNextCell and CrashCar ask for the arrow
  // after the last one without a check of their own.
  if (i < 0 || i >= static_cast<int>(arrowsDirections.size())) return ArrowType::NoneArrow;
  eng::Object* slot = arrowsDirections[static_cast<std::size_t>(i)].get();
  DirectionSections* s = slot ? slot->get<DirectionSections>() : nullptr;
  return s ? s->type : ArrowType::NoneArrow;
}

eng::Object* Controller::Cell(int i) const {
  if (i < 0 || i >= static_cast<int>(currCells.size())) return nullptr;
  return currCells[static_cast<std::size_t>(i)].get();
}

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (!transitionObj || !transTemplate) return;
  eng::Object& picture = eng::instantiate(transTemplate, transitionObj);
  startRoutine(MoveObj(picture));
}

eng::Routine Controller::MoveObj(eng::Ref<eng::Object> go) {
  // The truck drives in from the corner and grows while the story is told.
  float t = 0;
  const float s0 = go ? go->transform().localScale().x : 1.f;
  const eng::Vec3 p0 = go ? go->transform().localPosition() : eng::Vec3{};
  while (t < transitionSeconds && transitionMode) {
    // Looked up again each frame, since the picture can be destroyed between two frames.
    eng::Object* o = go.get();
    if (!o) co_return;
    const float f = t / transitionSeconds;
    // Scale runs from its starting value to 0.75 while the position shrinks to the parent's
    // origin: from 0.3, halfway through (f = 0.5) gives 0.3 + 0.45 × 0.5 = 0.525.
    const float s = s0 + (0.75f - s0) * f;
    o->transform().setLocalScale(eng::Vec3{s, s, o->transform().localScale().z});
    o->transform().setLocalPosition(eng::Vec3{p0.x * (1 - f), p0.y * (1 - f), p0.z});
    t += eng::time().deltaTime();
    co_await eng::nextFrame();
  }
}

void Controller::ResetBuildings() {
  // The fill value is one past the last valid index, so an unused entry can't be taken for a
  // picture: with 6 pictures it is 6, while real picks are 0 to 5.
  buildingsIndex.fill(static_cast<int>(buildings.size()));
  buildCount = 0;
}

void Controller::Start2() {
  ResetBuildings();
  if (levels.empty()) {
    eng::log::error("Directions: no map to play");
    return;
  }
  currMap = levels.front().map;
  currMapIndex = 0;
  if (shopPref) shopBuild = eng::instantiate(shopPref);
  // The first map's size fixes the grid for the whole game; later maps only change what its cells
  // show.
  rows = currMap.rows;
  colums = currMap.columns;
  width = currMap.width;
  height = currMap.height;
  eng::Object* parent = mapParent.get();
  currCells.clear();
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < colums; ++c) {
      eng::Object& cell = eng::instantiate(cellPref, parent);
      cell.transform().setLocalPosition(eng::Vec3{width * static_cast<float>(c), height * static_cast<float>(r), 0});
      // Inside this class plain Cell means the member function, so the component type needs its
      // namespace.
      if (Directions::Cell* k = cell.get<Directions::Cell>()) k->index = c + r * colums;
      currCells.push_back(cell);
    }
  eng::Object& way = eng::Object::create("Way Parent", parent);
  // Sharing the cells' parent with no offset lets CreateWay use a cell's local position directly
  // for a road piece.
  way.transform().setLocalPosition(eng::Vec3{0, 0, 0});
  wayParent = way;
  bag_.clear();
  LoadLevel(0);

  eng::Object* h = hand.get();
  Hand* tutor = h ? h->get<Hand>() : nullptr;
  // The hand shows a drag to the fifth slot; AddDirectionArrow ends this lesson when that slot is
  // filled.
  eng::Object* slot4 = arrowsDirections.size() > 4 ? arrowsDirections[4].get() : nullptr;
  if (tutor && slot4) {
    h->setActive(true);
    tutor->HoldAndTravel(h->transform().position(), slot4->transform().position(), 2);
  }
  Cheer("talk");
}

void Controller::LoadLevel(int index) {
  if (index < 0 || index >= static_cast<int>(levels.size())) {
    eng::log::error("Directions: there is no map {} (the game has {}); the map stays as it is", index, levels.size());
    return;
  }
  // Start2 has already copied map 0, and NextMapIndex returns 0 only when there is no other map.
  if (index > 0) currMap = levels[static_cast<std::size_t>(index)].map;
  currMapIndex = index;
  // Every map's shop bursts when the truck arrives, whether or not its hop ended last time.
  eng::Object* shop = shopBuild.get();
  if (FinishMap* f = shop ? shop->get<FinishMap>() : nullptr) f->hasEnter = false;
  // The smaller of the two counts bounds the loop, so neither the grid nor the map's list is read
  // past its end.
  const int cells = std::min(static_cast<int>(currCells.size()), static_cast<int>(currMap.cellTypes.size()));
  for (int i = 0; i < cells; ++i) {
    eng::Object* cell = Cell(i);
    if (!cell) continue;
    const CellType type = currMap.cellTypes[static_cast<std::size_t>(i)];
    eng::SpriteRenderer* sr = cell->get<eng::SpriteRenderer>();
    if (sr) {
      // Start and finish cells get the road picture too; the truck and the shop standing on them
      // mark them out.
      sr->sprite = type == CellType::NonWalkable ? GetBuildingSprite(buildings) : roadSprite;
      sr->color = eng::Color::white();
    }
    if (type == CellType::Finish && shop) {
      // One shop serves the whole game and moves to each map's finish cell; the small negative z
      // sets it apart from the cell's own depth.
      shop->setParent(cell, false);
      shop->transform().setLocalPosition(eng::Vec3{0, 0, -0.1f});
    }
    if (type == CellType::Start) {
      nextCell = startCell = i;
      startPos = cell->transform().position();
      if (eng::Object* car = player.get()) car->transform().setPosition(eng::Vec3{startPos.xy(), car->transform().position().z});
    }
    if (Directions::Cell* k = cell->get<Directions::Cell>()) k->cellType = type;
  }
  if (eng::Object* car = player.get()) car->transform().setRotation(0);
}

std::string Controller::GetBuildingSprite(const std::vector<std::string>& pictures) {
  const int n = static_cast<int>(pictures.size());
  if (n == 0) return roadSprite;
  // Sampled from the pictures not on the map yet, so the draw always ends; only when every
  // picture is in use may one come twice. The list of used pictures never grows past its end.
  const int used = std::min(buildCount, static_cast<int>(buildingsIndex.size()));
  std::vector<int> unused;
  for (int k = 0; k < n; ++k)
    if (std::find(buildingsIndex.begin(), buildingsIndex.begin() + used, k) == buildingsIndex.begin() + used) unused.push_back(k);
  // With four pictures and 2 and 0 already used, unused is {1, 3}, and the draw picks a place in
  // that list, not a picture number.
  const int pick = unused.empty() ? eng::random().range(0, n)
                                  : unused[static_cast<std::size_t>(eng::random().range(0, static_cast<int>(unused.size())))];
  if (buildCount < static_cast<int>(buildingsIndex.size())) buildingsIndex[static_cast<std::size_t>(buildCount++)] = pick;
  return pictures[static_cast<std::size_t>(pick)];
}

void Controller::AddDirectionArrow() {
  eng::Object* d = draggingObject.get();
  ArrowDrag* drag = d ? d->get<ArrowDrag>() : nullptr;
  if (!drag || !drag->shown()) return;
  seams::sound().PlayEffect(flipClip);
  // With the row full the carried arrow is dropped: the drag ends and no slot or road changes.
  if (arrowsActive >= maxDirections || arrowsActive >= static_cast<int>(arrowsDirections.size())) {
    drag->EndDrag();
    return;
  }
  const ArrowType type = drag->type;
  if (eng::Object* slot = arrowsDirections[static_cast<std::size_t>(arrowsActive)].get())
    if (DirectionSections* s = slot->get<DirectionSections>()) s->Fill(type);
  CreateWay(type);
  ++arrowsActive;
  if (eng::Object* h = hand.get(); h && arrowsActive == 5)
    if (Hand* tutor = h->get<Hand>()) {
      tutor->StopHand();
      if (eng::Object* go = checkButt.get()) tutor->Click(go->transform().position());
    }
  drag->EndDrag();
}

void Controller::CreateWay(ArrowType type) {
  // After a step off the map or into a building, later arrows still fill slots but draw nothing,
  // until RemoveDirectionsWay lifts the flag.
  if (badWay || type == ArrowType::NoneArrow) return;
  const int cells = static_cast<int>(currMap.cellTypes.size());
  // The truck stops at the shop, so the road drawn stops there too.
  if (nextCell >= 0 && nextCell < cells && currMap.cellTypes[static_cast<std::size_t>(nextCell)] == CellType::Finish) return;
  eng::Object* from = Cell(nextCell);
  eng::Object* parent = wayParent.get();
  if (!from || !parent || !wayPref) return;
  eng::Object& piece = eng::instantiate(wayPref, parent);
  piece.transform().setLocalPosition(from->transform().localPosition() + halfStep(type, width, height));
  if (type == ArrowType::UpArrow || type == ArrowType::DownArrow) piece.transform().setLocalRotation(90);
  // On a map 6 wide, RightArrow from cell 5 gives none, since (5 + 1) % 6 is 0; from cell 4 it
  // gives 5.
  const std::optional<int> next = stepFrom(nextCell, type, colums, cells);
  if (!next) {
    badWay = true;
    piece.destroy();
    return;
  }
  nextCell = *next;
  if (currMap.cellTypes[static_cast<std::size_t>(nextCell)] == CellType::NonWalkable) {
    badWay = true;
    piece.destroy();
  }
}

void Controller::RemoveDirectionsWay(bool completly) {
  if (completly) {
    if (eng::Object* parent = wayParent.get())
      for (std::size_t i = 0; i < parent->childCount(); ++i) parent->child(i)->destroy();
    nextCell = startCell;
  }
  badWay = false;
}

void Controller::RedoWay() {
  // The road is redrawn from the start because the arrow taken away may have drawn no piece,
  // having come after a wrong turn or after the shop.
  RemoveDirectionsWay(true);
  for (int i = 0; i < arrowsActive; ++i) CreateWay(SlotType(i));
}

void Controller::RemoveDirection() {
  if (arrowsActive <= 0) return;
  // Counting down first turns the count into the index of the last filled slot: 3 arrows become 2,
  // and slot 2 is emptied.
  --arrowsActive;
  if (eng::Object* slot = arrowsDirections[static_cast<std::size_t>(arrowsActive)].get())
    if (DirectionSections* s = slot->get<DirectionSections>()) s->Fill(ArrowType::NoneArrow);
  RedoWay();
}

void Controller::EmptySlots(int from) {
  // A negative start is raised to 0 before the cast, which would otherwise make it a huge index.
  // arrowsActive is left to the caller.
  for (std::size_t i = static_cast<std::size_t>(std::max(0, from)); i < arrowsDirections.size(); ++i)
    if (eng::Object* slot = arrowsDirections[i].get())
      if (DirectionSections* s = slot->get<DirectionSections>()) s->Fill(ArrowType::NoneArrow);
}

void Controller::StartRoad() {
  if (Busy()) return;
  if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->clickButtonMenu);
  seams::sound().PlayEffect(carStarting);
  if (eng::Object* h = hand.get()) {
    h->destroy();
    hand = {};
  }
  // Slots fill from the front, so an empty first slot means there are no arrows at all.
  if (SlotType(0) == ArrowType::NoneArrow) {
    // Go with no arrow yet: say again what to do.
    if (!instructionSound.empty()) seams::sound().PlayNarration(instructionSound.name);
    return;
  }
  nextCell = startCell;
  eng::Object* car = player.get();
  // After stopping short the truck stands where it ran out of arrows, so each drive puts it back
  // on the start cell.
  if (car) car->transform().setPosition(eng::Vec3{startPos.xy(), car->transform().position().z});
  currArrowArray = 0;
  crashed_ = false;
  if (!GetNextCell()) return;  // the first arrow already leads off the map or into a house
  mss = PlayEngineLoop(carMooving);
  isChecking = true;
}

bool Controller::GetNextCell() {
  const int cells = static_cast<int>(currMap.cellTypes.size());
  if (nextCell < 0 || nextCell >= cells) return false;
  // Tested before the arrow limit, so reaching the shop with the eighth arrow counts as a delivery
  // and arrows beyond the shop are ignored. True with isChecking off is how Update2 recognises an
  // arrival.
  if (currMap.cellTypes[static_cast<std::size_t>(nextCell)] == CellType::Finish) {
    isChecking = false;
    return true;
  }
  if (currArrowArray >= maxDirections) {
    eng::log::info("Max Arrows, Cant continue");
    return false;
  }
  const ArrowType type = SlotType(currArrowArray);
  if (type == ArrowType::NoneArrow) {
    eng::log::info("Need more directions - Index arrow: {}", currArrowArray);
    return false;
  }
  // Turned before the step is tested, so the truck faces the edge or building it is about to bump.
  if (eng::Object* car = player.get()) car->transform().setRotation(headingOf(type));
  const std::optional<int> next = stepFrom(nextCell, type, colums, cells);
  if (next) nextCell = *next;
  if (!next || currMap.cellTypes[static_cast<std::size_t>(nextCell)] == CellType::NonWalkable) {
    crashed_ = true;
    eng::vibrate();
    if (Main* m = Main::Instance()) m->OnAnswerWrongLevel(this);
    Cheer("wrong");
    return false;
  }
  if (eng::Object* cell = Cell(nextCell)) destination = cell->transform().position();
  // Advanced only after a valid step; on a failure it still names the arrow that went wrong, which
  // CrashCar relies on.
  ++currArrowArray;
  return true;
}

void Controller::Update2() {
  if (eng::Engine::current().settings().developer && eng::input().keyDown(eng::Key::Space)) AddDirectionArrow();
  if (!isChecking) return;
  eng::Object* car = player.get();
  if (!car) return;
  if (!moveToward(*car, destination, velocity * eng::time().deltaTime())) return;
  // Cleared before the next step so that CrashCar can tell a real bump from simply running out of
  // arrows.
  crashed_ = false;
  if (!GetNextCell())
    startRoutine(CrashCar());
  else if (!isChecking)
    Arrived();
}

void Controller::Arrived() {
  StopEngineLoop(mss);
  seams::sound().PlayEffect(carSiren);
  ++contLevels;
  Cheer("ok");
  // The last delivery ends the game here, so OnAnswerGoodLevel is reported only for the maps
  // before it.
  if (contLevels >= iterations) {
    End(true);
    return;
  }
  if (Main* m = Main::Instance()) m->OnAnswerGoodLevel(this);
  // Keeps Busy true through the delay, so no arrow or new start can slip in before the map
  // changes.
  changingMap_ = true;
  startRoutine(NextLevelRoutine());
}

eng::Routine Controller::CrashCar() {
  crashing_ = true;
  // Stops Update2 from driving the truck while this routine moves it.
  isChecking = false;
  StopEngineLoop(mss);
  eng::Object* car = player.get();
  const eng::Vec3 p = car ? car->transform().position() : eng::Vec3{};
  if (!crashed_) {
    // Stopped short of the shop with no arrow left to follow: a gentle word, nothing taken away.
    if (!notThereNarration.empty()) seams::sound().PlayNarration(notThereNarration);
    Cheer("talk");
  }
  // All the allowed arrows were followed without a bump, so there is none to take away and the
  // truck stays where it stopped.
  if (currArrowArray >= maxDirections) {
    crashing_ = false;
    co_return;
  }
  const ArrowType failing = SlotType(currArrowArray);
  // With no arrow left, the target is the cell already reached, so the truck has practically
  // nowhere to go.
  const eng::Vec3 bump = failing == ArrowType::NoneArrow ? destination : p + halfStep(failing, width, height);
  // If the third of five arrows fails, currArrowArray is 2: slots 2 to 4 are emptied and two
  // arrows stay.
  EmptySlots(currArrowArray);
  arrowsActive = std::min(arrowsActive, currArrowArray);
  for (eng::Vec3 target : {bump, p}) {
    while (true) {
      eng::Object* o = player.get();
      if (!o || moveToward(*o, target, velocity * eng::time().deltaTime())) break;
      co_await eng::nextFrame();
    }
  }
  // Also sets nextCell, which the drive had moved, back to the end of the remaining road.
  RedoWay();
  crashing_ = false;
}

eng::Routine Controller::NextLevelRoutine() {
  co_await eng::waitSeconds(kNextMapDelay);
  RemoveDirectionsWay(true);
  // Has to come before LoadLevel, which draws building pictures as it paints; otherwise the old
  // map's picks would still count as used.
  ResetBuildings();
  EmptySlots(0);
  arrowsActive = 0;
  LoadLevel(NextMapIndex());
  changingMap_ = false;
}

int Controller::NextMapIndex() {
  const int n = static_cast<int>(levels.size());
  if (n <= 1) {
    if (!warnedThin_) eng::log::warn("Directions: only one map to play; it comes again");
    warnedThin_ = true;
    return 0;
  }
  if (bag_.empty()) {
    for (int i = 1; i < n; ++i)
      if (i != currMapIndex) bag_.push_back(i);
    if (bag_.empty()) bag_.push_back(1);  // two maps: the second comes again
  }
  const std::size_t k = static_cast<std::size_t>(eng::random().range(0, static_cast<int>(bag_.size())));
  const int index = bag_[k];
  bag_.erase(bag_.begin() + static_cast<std::ptrdiff_t>(k));
  return index;
}

void Controller::Cheer(const char* animation, bool thenIdle) {
  eng::Object* b = braxAnim.get();
  eng::SkeletonAnimation* rig = b ? b->get<eng::SkeletonAnimation>() : nullptr;
  if (!rig) return;
  rig->setAnimation(0, animation, false);
  if (thenIdle) rig->addAnimation(0, "idle", true);
}

void Controller::Restart2() { ManagerScenes::LoadScene("Directions"); }

}  // namespace Directions
