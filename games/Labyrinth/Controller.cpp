/*
 * Runs the maze game from the transition's animation to the last flag. SelectLevel creates a maze,
 * and PlaceOnMaze reads its cells to set the ball, the spring's anchor and the flag. Update2 moves
 * the anchor with the finger and the spring pulls the ball after it, while fixedUpdate caps the
 * speed. FinishLab raises conterLab, which decides both the next maze and when the game ends;
 * NextLevelRoutine then clears the old maze and returns to SelectLevel. The methods that work on
 * walls serve a separate grid and leave currLevel alone.
 */
#include "games/Labyrinth/Controller.h"

#include <cmath>

#include "components/ProgressBar.h"
#include "core/Main.h"
#include "core/seams/Rewards.h"
#include "core/seams/Sound.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "games/Labyrinth/EndLabyrinth.h"
#include "games/Labyrinth/LabCreator.h"
#include "games/Labyrinth/MazeMetrics.h"
#include "games/Labyrinth/MazePools.h"
#include "games/Labyrinth/TutorialHand.h"
#include "games/Labyrinth/Wall.h"

namespace Labyrinth {
namespace {

void setActive(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* obj = o.get()) obj->setActive(on);
}

void setFirstChildActive(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* obj = o.get())
    if (eng::Object* c = obj->child(0)) c->setActive(on);
}

eng::Rigidbody2D* bodyOf(const eng::Ref<eng::Object>& o) { return o ? o->get<eng::Rigidbody2D>() : nullptr; }

}  // namespace

// Each of these refs is static, shared by all objects of its class, so a later controller's awake
// replaces this one.
void Controller::awake() {
  EndLabyrinth::controller = *this;
  LabCreator::controller = *this;
  Wall::controller = *this;
}

bool Controller::poolsComplete() const {
  bool ok = true;
  if (!TutorialLvl) {
    eng::log::error("Labyrinth: no tutorial maze; the game cannot start");
    ok = false;
  }
  // Every pool is checked before returning, so one call logs all the empty ones; the order has to
  // match kPoolNames.
  const std::vector<eng::Template>* pools[] = {&easyLevels, &mediumLevels, &hardLevels, &reallyHardLevels};
  for (std::size_t i = 0; i < 4; ++i)
    if (pools[i]->empty()) {
      eng::log::error("Labyrinth: the {} pool holds no maze; the game cannot start", MazePools::kPoolNames[i]);
      ok = false;
    }
  return ok;
}

const std::vector<eng::Template>* Controller::poolForStage(int stage) const {
  if (stage <= 0) return nullptr;
  // The order has to match the indices poolIndexForStage returns.
  const std::vector<eng::Template>* pools[] = {&easyLevels, &mediumLevels, &hardLevels, &reallyHardLevels};
  return pools[poolIndexForStage(stage)];
}

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (!transitionObj || !transitionWater) return;
  eng::Object& water = eng::instantiate(transitionWater, transitionObj);
  startRoutine(MoveObj(water));
}

// Moves linearly from the starting scale and place to scale 1 at the parent's origin, keeping z:
// from scale 3 and x 8, halfway through gives scale 2 and x 4. It stops early when transitionMode
// goes off or the object is gone.
eng::Routine Controller::MoveObj(eng::Ref<eng::Object> go) {
  float t = 0;
  const float s0 = go ? go->transform().localScale().x : 1.f;
  const eng::Vec3 p0 = go ? go->transform().localPosition() : eng::Vec3{};
  while (t < transitionSeconds && transitionMode) {
    eng::Object* o = go.get();
    if (!o) co_return;
    const float f = t / transitionSeconds;
    const float s = s0 + (1 - s0) * f;
    o->transform().setLocalScale(eng::Vec3{s, s, o->transform().localScale().z});
    o->transform().setLocalPosition(eng::Vec3{p0.x * (1 - f), p0.y * (1 - f), p0.z});
    t += eng::time().deltaTime();
    co_await eng::nextFrame();
  }
}

void Controller::Start2() {
  if (ProgressBar* bar = progressBar.get()) bar->SetCharacter(static_cast<int>(character));
  SelectLevel();
}

void Controller::SelectLevel() {
  eng::Object* root = parent.get();
  if (conterLab == 0) {
    if (TutorialLvl) currLevel = eng::instantiate(TutorialLvl, root);
    // The hand shows the way in screen points, from where the ball and the flag stand now.
    eng::Camera* cam = eng::Camera::main();
    if (cam && ball && finishPos) {
      const eng::Vec2 b = cam->worldToScreen(ball->transform().position().xy());
      const eng::Vec2 f = cam->worldToScreen(finishPos->transform().position().xy());
      // Along the ball's height to the flag's x, then on to a point past the flag: ball (200, 300)
      // and flag (600, 500) give (200, 300), (600, 300), (650, 600).
      std::vector<HandPoint> path = {{{b.x, b.y, 0}}, {{f.x, b.y, 0}}, {{f.x + 50, f.y + 100, 0}}};
      if (eng::Object* h = hand.get()) handSeam().HoldAndTrace(*h, path, velocityHand, 0.25f);
    }
  } else if (const std::vector<eng::Template>* pool = poolForStage(conterLab)) {
    if (pool->empty()) {
      eng::log::error("Labyrinth: stage {} has an empty pool; the maze stays as it was", conterLab);
    } else {
      const int pick = eng::random().range(0, static_cast<int>(pool->size()));
      currLevel = eng::instantiate((*pool)[static_cast<std::size_t>(pick)], root);
    }
  }
  PlaceOnMaze();
  setFirstChildActive(ball, true);
}

// Finds the start and end among the maze's direct children and sizes things by that cell's world
// scale, so smaller cells get a smaller ball and flag. Children without a Wall are passed over.
void Controller::PlaceOnMaze() {
  eng::Object* level = currLevel.get();
  if (!level) return;
  for (std::size_t i = 0; i < level->childCount(); ++i) {
    eng::Object* cell = level->child(i);
    Wall* w = cell ? cell->get<Wall>() : nullptr;
    if (!w) continue;
    const eng::Vec3 p = cell->transform().position();
    const float step = cell->transform().lossyScale().x;
    if (w->isStart) {
      initialPos = p;
      if (eng::Object* b = ball.get()) {
        b->transform().setPosition(p);
        // The ball keeps its size in cells whatever the maze's cell size.
        if (auto* circle = b->get<eng::CircleCollider2D>()) circle->setRadius(kBallDiameter * step / 2);
        if (eng::Object* look = b->child(0))
          if (auto* sr = look->get<eng::SpriteRenderer>()) sr->size = {kBallDiameter * step, kBallDiameter * step};
        // Speed left from the previous maze must not carry the ball off the start cell.
        if (auto* body = b->get<eng::Rigidbody2D>()) body->setVelocity({});
      }
      if (eng::Object* a = springTransform.get()) a->transform().setPosition(p);
    }
    if (w->isEnd)
      if (eng::Object* f = finishPos.get()) {
        // The flag stands about a third of a cell above the centre: 0.165 units for a cell 0.5
        // wide.
        f->transform().setPosition(eng::Vec3{p.x, p.y + 0.33f * step, 0});
        f->transform().setLocalScale(step);
      }
  }
}

// A press turns the spring on and a held finger drags its anchor. After release the spring stays
// on, so the ball still travels towards the anchor and is stopped once within kStopDistance of it.
void Controller::Update2() {
  eng::Engine& engine = eng::Engine::current();
  const eng::Input& in = engine.input();
  eng::SpringJoint2D* spring = ball ? ball->get<eng::SpringJoint2D>() : nullptr;
  if (in.pointerDown(0) && ball && spring) spring->setEnabled(true);
  if (in.pointerHeld(0)) {
    eng::Camera* cam = eng::Camera::main();
    if (cam && springTransform) {
      const eng::Vec2 w = cam->screenToWorld(in.pointerPosition(0));
      springTransform->transform().setPosition(eng::Vec3{w, kAnchorDepth});
    }
  } else if (ball && springTransform) {
    // The anchor sits at the finger's depth and the ball on the maze: they meet in the plane.
    const eng::Vec2 a = springTransform->transform().position().xy();
    const eng::Vec2 b = ball->transform().position().xy();
    if (a != b && eng::Vec2::distance(a, b) < kStopDistance) StopBall();
  }
  if (in.keyDown(eng::Key::Space)) FinishLayout();
}

// Needs both the ball and the anchor to exist, which Update2 checks before calling. Putting the
// anchor exactly on the ball makes the two points equal, so Update2 does not stop a resting ball
// again every frame.
void Controller::StopBall() {
  if (eng::SpringJoint2D* spring = ball->get<eng::SpringJoint2D>()) spring->setEnabled(false);
  if (eng::Rigidbody2D* b = bodyOf(ball)) b->setVelocity({});
  if (eng::Rigidbody2D* a = bodyOf(springTransform)) a->setVelocity({});
  const eng::Vec3 at = springTransform->transform().position();
  springTransform->transform().setPosition(eng::Vec3{ball->transform().position().xy(), at.z});
}

// Scales the velocity down without turning it: (24, 18) has length 30 and becomes (14.4, 10.8),
// length 18.
void Controller::fixedUpdate() {
  eng::Rigidbody2D* b = bodyOf(ball);
  if (!b || !ball->activeInHierarchy()) return;
  const eng::Vec2 v = b->velocity();
  if (v.length() > kMaxBallSpeed) b->setVelocity(v.normalized() * kMaxBallSpeed);
}

void Controller::FinishLab() {
  // The ball goes away on arrival, so one arrival solves the maze once.
  if (!ball || !ball->activeSelf() || gameFinished) return;
  // The hand is only traced on the first maze, so the first arrival removes it for good.
  if (eng::Object* h = hand.get()) {
    h->destroy();
    hand = {};
  }
  setFirstChildActive(ball, false);
  setActive(ball, false);
  setFirstChildActive(finishPos, true);
  eng::Vec3 at = finishPos ? finishPos->transform().position() : eng::Vec3{};
  if (finishPos && finishPos->child(0)) at = finishPos->child(0)->transform().position();
  seams::rewards().StarsExplosionAt(25, at, {0.5f, 25}, {0.8f, 1}, {0.3f, 1});
  if (Main* m = Main::Instance()) m->OnAnswerGoodCoinLevel(this);
  seams::sound().PlayEffect(siren);
  if (eng::SkeletonAnimation* cheer = braxAnim ? braxAnim->get<eng::SkeletonAnimation>() : nullptr) {
    cheer->setAnimation(0, "ok", false);
    cheer->addAnimation(0, "idle", true);
  }
  if (eng::Rigidbody2D* a = bodyOf(springTransform)) a->setVelocity({});
  // Raised before the bar and the test read it: with iterations at 5, the first arrival fills the
  // bar to 0.2 and the fifth ends the game.
  ++conterLab;
  if (ProgressBar* bar = progressBar.get()) bar->SetAmount(static_cast<float>(conterLab) / static_cast<float>(iterations));
  if (conterLab < iterations)
    startRoutine(NextLevelRoutine());
  else
    End(true);
}

eng::Routine Controller::NextLevelRoutine() {
  co_await eng::waitSeconds(1.5);
  if (eng::Object* level = currLevel.get()) level->destroy();
  // The ball becomes active with its look still hidden; SelectLevel shows it once the ball is on
  // the new start cell.
  setActive(ball, true);
  setFirstChildActive(finishPos, false);
  SelectLevel();
}

void Controller::Restart2() {
  if (eng::Object* level = currLevel.get()) level->destroy();
  setFirstChildActive(finishPos, false);
  setActive(ball, true);
  // Stage 1 skips the tutorial, so a restart draws its first maze from a pool.
  conterLab = 1;
  SelectLevel();
  if (ProgressBar* bar = progressBar.get()) bar->SetAmount(0);
}

// If no cell is the start, the ball and the anchor go to the last initialPos recorded.
void Controller::UpdateLab() {
  for (const auto& ref : walls)
    if (eng::Object* cell = ref.get())
      if (Wall* w = cell->get<Wall>()) {
        w->CheckSprite();
        if (w->isStart) initialPos = cell->transform().position();
      }
  if (eng::Object* a = springTransform.get()) a->transform().setPosition(initialPos);
  if (eng::Object* b = ball.get()) b->transform().setPosition(initialPos);
}

// Cells are stored row by row: with 5 colums, (2, 1) is index 7, its neighbours 12 above, 2 below,
// 6 left and 8 right. Each neighbour is told about the side it shares with the switched cell.
void Controller::SwapCell(int x, int y) {
  if (colums <= 0 || x < 0 || y < 0 || x >= colums || y >= rows) return;
  auto cell = [this](int i) -> Wall* {
    if (i < 0 || i >= static_cast<int>(walls.size())) return nullptr;
    eng::Object* o = walls[static_cast<std::size_t>(i)].get();
    return o ? o->get<Wall>() : nullptr;
  };
  const int i = x + y * colums;
  if (Wall* w = cell(i)) w->UpdateCell(WallChenage::NonWall);
  if (y < rows - 1)
    if (Wall* w = cell(i + colums)) w->UpdateCell(WallChenage::BottomWall);
  if (y > 0)
    if (Wall* w = cell(i - colums)) w->UpdateCell(WallChenage::TopWall);
  if (x > 0)
    if (Wall* w = cell(i - 1)) w->UpdateCell(WallChenage::RightWall);
  // In the last column i + 1 would be the first cell of the next row: with 5 colums, index 9 is
  // (4, 1) and 10 is (0, 2).
  if ((x + 1) % colums != 0)
    if (Wall* w = cell(i + 1)) w->UpdateCell(WallChenage::LeftWall);
}

void Controller::FinishLayout() {
  for (const auto& ref : walls)
    if (eng::Object* cell = ref.get())
      if (Wall* w = cell->get<Wall>()) {
        w->CheckSprite();
        if (auto* collider = cell->get<eng::PolygonCollider2D>(); collider && collider->isTrigger()) collider->destroy();
      }
}

}  // namespace Labyrinth
