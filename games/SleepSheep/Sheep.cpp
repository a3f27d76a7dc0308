/*
 * Drives the sheep with three flags: `guide` permits the first run, `started` marks it begun, and
 * `jumping` holds from take-off until the floor is touched. update starts that run and reads the
 * jump press, while the physics callbacks handle what the sheep meets: a contact lands it or loses
 * the game, and a trigger goes to Area. The "End" area either wins or sends the same body back
 * through ResetPos as the next sheep. Loss, victory and the tutorial's state live in the
 * controller, reached through `cc`, which start needs to collect the fence's colliders.
 */
#include "games/SleepSheep/Sheep.h"

#include "components/Hand.h"
#include "core/Main.h"
#include "core/seams/Rewards.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routine/Waits.h"
#include "games/SleepSheep/Controller.h"

namespace SleepSheep {
namespace {
/// The stars of a good jump, over the fence.
constexpr int kJumpStars = 50;
constexpr seams::Span kJumpStarSpeed{0.5f, 25}, kJumpStarLife{0.8f, 1}, kJumpStarSize{0.3f, 1};
}  // namespace

void Sheep::awake() {
  guide = false;
  jumping = false;
  if (!rb) rb = get<eng::Rigidbody2D>();
  if (!anim) anim = getInChildren<eng::SkeletonAnimation>();
}

void Sheep::start() {
  if (Controller* c = cc.get())
    if (eng::Object* f = c->fence.get()) {
      col.clear();
      for (eng::Collider2D* k : f->getAllInChildren<eng::Collider2D>(true)) col.emplace_back(k);
    }
}

void Sheep::update() {
  Controller* c = cc.get();
  if (!c) return;
  // The wait before the first run, and the lullaby's length: once, when play begins.
  if (c->firstTime && !guideStarted_) {
    guideStarted_ = true;
    startRoutine(GuideAndSong());
  }
  if (!c->transitionMode && !started && guide) StartMovement();
  // CanJump does not ask for `started`, so the sheep may also hop on the spot while it waits for
  // its first run.
  if (CanJump() && JumpPressed()) Jump();
}

// The song's length is stored before the wait and the permission to run after it. No controller
// pointer is kept across the wait, as `c` ends with its block.
eng::Routine Sheep::GuideAndSong() {
  float wait = 0;
  if (Controller* c = cc.get()) {
    c->nanaTime = c->LullabyLength();
    wait = c->guideSeconds;
  }
  co_await eng::waitSeconds(wait);
  guide = true;
}

bool Sheep::JumpPressed() const {
  const eng::Input& in = eng::input();
  if (in.keyDown(eng::Key::Space)) return true;
  if (!in.pointerDown(0)) return false;
  // A press on a button (the side menu's back, the lose panel's retry) is not a jump.
  return !eng::Engine::current().service<eng::PointerDispatcher>().overUi(in.pointerPosition(0));
}

bool Sheep::CanJump() const {
  const Controller* c = cc.get();
  return c && !jumping && !c->transitionMode && !c->dead && !c->gameFinished && !c->ending();
}

void Sheep::Play(const std::string& animation, bool loop, const std::string& then) {
  eng::SkeletonAnimation* a = anim.get();
  if (!a) return;
  a->setAnimation(0, animation, loop);
  if (!then.empty()) a->addAnimation(0, then, true);
}

// A push adds to the speed the body already has, so ResetPos stops the body before it calls this.
void Sheep::Push(float force) {
  if (eng::Rigidbody2D* body = rb.get()) body->addForce(transform().right() * force);
}

void Sheep::StartMovement() {
  Push(static_cast<float>(movForce));
  started = true;
  ++runs;
  Play("run", true);
}

void Sheep::Jump() {
  eng::Rigidbody2D* body = rb.get();
  if (!body) return;
  Play("jump", false);
  if (Controller* c = cc.get()) seams::sound().PlayEffect(c->boing);
  body->addForce(transform().up() * jumpForce);
  // The fence stays open until Land, or the end of the run, makes it solid again.
  SetFenceColliders(false);
  jumping = true;
  body->setGravityScale(kJumpGravityScale);
}

void Sheep::SetFenceColliders(bool on) {
  for (const auto& k : col)
    if (eng::Collider2D* collider = k.get()) collider->setEnabled(on);
}

void Sheep::onContactEnter(const eng::Collision2D& collision) {
  Controller* c = cc.get();
  // Whatever is not tagged "Floor" counts as the fence, so a new solid object in the sheep's way
  // would lose the game.
  if (!c || c->transitionMode || !collision.otherCollider) return;
  if (collision.otherCollider->object().compareTag("Floor"))
    Land();
  else
    HitFence();
}

void Sheep::Land() {
  if (jumping) Play("land", false, started ? "run" : "idle");  // a hop while waiting lands standing
  else if (Controller* c = cc.get(); c && !c->dead && started) Play("run", true);
  // Done for every floor contact, jump or not. A sheep that comes down too early finds the fence
  // solid again and can bump into it.
  SetFenceColliders(true);
  jumping = false;
}

void Sheep::HitFence() {
  Controller* c = cc.get();
  if (!c || c->dead || c->gameFinished) return;  // the sheep's other collider, or after the end
  Play("hit", false, "dizzy");
  c->WakeSuvi();
  seams::sound().PlayEffect(bee);
  seams::sound().PlayEffect(scratch);
  if (eng::Object* panel = c->sheepLose.get()) panel->setActive(true);
  seams::sound().StopType(SoundBackground);
  c->dead = true;
  if (eng::Rigidbody2D* body = rb.get()) body->setVelocity({0, 0});
  c->HideHand();
  seams::sound().PlayNarration(c->loseNarr.name);
}

// Say the head enters first: the count is 1 and Area runs. The body makes it 2 and is ignored. Two
// exits bring it back to 0 and drop the entry, so the next run can set off the area again.
void Sheep::onTriggerEnter(eng::Collider2D& other) {
  eng::Object& area = other.object();
  if (++inside_[area.id()] > 1) return;  // another collider of the sheep is already in
  Area(area);
}

void Sheep::onTriggerExit(eng::Collider2D& other) {
  auto it = inside_.find(other.object().id());
  if (it != inside_.end() && --it->second <= 0) inside_.erase(it);
}

void Sheep::Area(eng::Object& area) {
  Controller* c = cc.get();
  if (!c || c->gameFinished || c->ending()) return;
  if (area.compareTag("Hand")) {
    if (c->firstTime) c->handJump = true;
  } else if (area.compareTag("Finish")) {
    if (Hand* h = c->hand.get()) {
      h->StopHand();
      h->object().destroy();
      // ResetSheep reads this empty ref as a sign that the tutorial is over and leaves `firstTime`
      // alone.
      c->hand = {};
    }
  } else if (area.compareTag("ShoppingCart")) {
    ++cleared;
    const eng::Object* at = starExplosionPos.get();
    seams::rewards().StarsExplosionAt(kJumpStars, at ? at->transform().position() : transform().position(), kJumpStarSpeed,
                                      kJumpStarLife, kJumpStarSize);
    if (Main* m = Main::Instance()) m->OnAnswerGoodCoinLevel(c);
  } else if (area.compareTag("End")) {
    if (c->victory) {
      if (eng::Rigidbody2D* body = rb.get()) body->setVelocity({0, 0});  // the last sheep stays off the screen
      Play("idle", true);
      c->Win();
    } else {
      // A late jump may still be in the air here, so the fence is closed without waiting for Land.
      SetFenceColliders(true);
      ResetPos();
    }
  }
}

void Sheep::ResetPos() {
  if (eng::Rigidbody2D* body = rb.get()) body->setVelocity({0, 0});
  if (Controller* c = cc.get())
    if (eng::Object* spawn = c->spawnPoint.get()) transform().setPosition(spawn->transform().position());
  RandomForce();
  NextLook();
  Push(static_cast<float>(movForce));
  ++runs;
  Play(jumping ? "jump" : "run", !jumping);  // a new look starts with its tracks empty
}

void Sheep::RandomForce() {
  if (const Controller* c = cc.get()) movForce = eng::random().range(c->minforce, c->maxforce);
}

void Sheep::NextLook() {
  if (looks.size() < 2) return;
  // Any look but the last one, drawn in one go.
  std::size_t k = static_cast<std::size_t>(eng::random().range(0, static_cast<int>(looks.size()) - 1));
  // With three looks and look 1 worn, the draw gives 0 or 1: 0 stays 0 and 1 becomes 2, so the
  // worn look is skipped and the others are equally likely.
  if (k >= look_) ++k;
  Wear(k);
}

void Sheep::Wear(std::size_t k) {
  if (k >= looks.size() || !looks[k]) return;
  look_ = k;
  if (eng::SkeletonAnimation* a = anim.get()) a->setRig(looks[k]);
}

void Sheep::ResetSheep() {
  Controller* c = cc.get();
  if (!c || !c->dead || c->gameFinished) return;  // one retry per loss
  if (eng::Object* panel = c->sheepLose.get()) panel->setActive(false);
  seams::sound().StopType(SoundNarration);  // what the voice said about the bump is done with
  // Cleared before ResetPos, which picks "jump" or "run" by this flag.
  jumping = false;
  ResetPos();
  c->victory = false;
  seams::sound().PlayBackground(c->backgroundSound);
  c->ownTimer = 0;
  c->dead = false;
  c->FallAsleep();
  // The first sheep never got past the fence: the hand shows the tap again on this run.
  if (c->hand) c->firstTime = true;
}

}  // namespace SleepSheep
