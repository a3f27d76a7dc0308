/*
 * Mirrors the engine's bodies, colliders and springs in a Box2D world. Components register by id
 * and changes are queued; sync() builds what was queued, pushes moved transforms into Box2D and
 * makes missing joints. A fixed step syncs, steps, pulls the new poses back and compares the
 * sorted touching pairs with the previous ones to send enter, stay and exit. Point queries sync
 * first, except anyColliderAt(), whose caller has to. Listeners are game code that may delete
 * things, so ids are kept across callbacks and looked up again.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HitSorting.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"

namespace eng {
namespace {

// Gives null both for an entity that is gone and for one of another type, so it suits ids taken
// from Box2D user data or held across callbacks.
template <class T> T* live(Id id) { return dynamic_cast<T*>(Entity::find(id)); }
// An entry of one of our own lists, which hold only ids of their own type (or empty ids).
template <class T> T* listed(Id id) { return static_cast<T*>(Entity::find(id)); }

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

// The frame of a body at a pose: rotation then translation, no scale.
Affine frame(Vec2 p, float degrees) {
  const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  Affine a;
  a.a = c, a.b = s, a.c = -s, a.d = c, a.tx = p.x, a.ty = p.y;
  return a;
}

struct PointQuery : b2QueryCallback {
  b2Vec2 point;
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    // The broad query matches bounding boxes only, so the real shape is tested here. Returning
    // true keeps the query going.
    if (f->TestPoint(point)) found.push_back(f);
    return true;
  }
};

}  // namespace

// Box2D calls this for joints and fixtures that go down with a body, not for those destroyed
// directly. Without it, components would keep pointers to freed memory.
struct PhysicsWorld::Goodbyes : b2DestructionListener {
  PhysicsWorld* world;
  explicit Goodbyes(PhysicsWorld* w) : world(w) {}
  void SayGoodbye(b2Joint* joint) override { world->forgetJoint(joint); }
  void SayGoodbye(b2Fixture* fixture) override { world->forgetFixture(fixture); }
};

// The slot goes in the upper 32 bits and the generation in the lower: slot 3, generation 7 becomes
// 0x300000007. User data left at zero unpacks to generation 0, which the code here treats as no
// id.
std::uintptr_t packId(Id id) { return (static_cast<std::uintptr_t>(id.slot) << 32) | id.gen; }
Id unpackId(std::uintptr_t data) {
  return Id{static_cast<std::uint32_t>(data >> 32), static_cast<std::uint32_t>(data & 0xffffffffu)};
}

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), goodbyes_(std::make_unique<Goodbyes>(this)) {
  static_assert(sizeof(std::uintptr_t) >= 8, "ids are packed into 64-bit user data");
  world_->SetDestructionListener(goodbyes_.get());
  // At first every layer collides with every other.
  std::fill(std::begin(masks_), std::end(masks_), 0xffff);
  b2BodyDef def;
  // A static body at the origin, which serves as the other end of springs that have no connected
  // body.
  ground_ = world_->CreateBody(&def);
  engine.stage(Stage::FixedStep).subscribe(this, [this] { step(); });
  engine.service<HitTestRegistry>().add(this);
}

PhysicsWorld::~PhysicsWorld() {
  // The step and the hit tests are unhooked first, so neither can reach a world that is being
  // taken apart.
  engine_.stage(Stage::FixedStep).unsubscribe(this);
  if (auto* registry = engine_.findService<HitTestRegistry>()) registry->remove(this);
  // Anything still alive forgets its Box2D pointers before the world frees them.
  for (Id id : colliders_)
    if (auto* c = listed<Collider2D>(id)) c->fixtures_.clear(), c->body_ = c->ownBody_ = nullptr, c->registered_ = false;
  for (Id id : bodies_)
    if (auto* b = listed<Rigidbody2D>(id)) b->body_ = nullptr, b->hung_.clear();
  for (Id id : joints_)
    if (auto* j = live<SpringJoint2D>(id)) j->joint_ = nullptr;
  // The listener is detached so that Box2D holds no pointer to it while both are freed.
  world_->SetDestructionListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const { return fromB2(world_->GetGravity()); }
void PhysicsWorld::setGravity(Vec2 g) { world_->SetGravity(toB2(g)); }

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
  if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) {
    log::error("Physics: layers {} and {} are outside 0 to {}", a, b, kLayers - 1);
    return;
  }
  const auto bitA = static_cast<std::uint16_t>(1u << a), bitB = static_cast<std::uint16_t>(1u << b);
  // Both masks change together because a pair must be allowed from both sides. Separating layers 2
  // and 5 from the full masks leaves 0xffdf for layer 2 and 0xfffb for layer 5.
  if (collide) masks_[a] |= bitB, masks_[b] |= bitA;
  else masks_[a] &= static_cast<std::uint16_t>(~bitB), masks_[b] &= static_cast<std::uint16_t>(~bitA);
  // Only the filters change: fixtures stay, and pairs that still collide keep their contacts.
  for (Id id : colliders_) {
    auto* c = listed<Collider2D>(id);
    if (!c) continue;
    for (b2Fixture* f : c->fixtures_) {
      b2Filter filter = f->GetFilterData();
      // build() sets exactly one category bit, so the number of trailing zeros is the layer: 0x20
      // gives 5.
      filter.maskBits = masks_[std::countr_zero(static_cast<unsigned>(filter.categoryBits)) % kLayers];
      f->SetFilterData(filter);
    }
  }
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return false;
  return (masks_[a] >> b) & 1u;
}

// ---- registration ----------------------------------------------------------------------------

void PhysicsWorld::addBody(Rigidbody2D& rb) {
  const Transform& t = rb.transform();
  const Vec2 p = t.position().xy();
  const float rot = t.rotation();
  // The first call creates the body. A later one finds the body that removeBody() merely disabled
  // and brings it back at the current pose.
  if (!rb.body_) {
    b2BodyDef def;
    def.position = toB2(p);
    def.angle = rot * kDegToRad;
    def.userData.pointer = packId(rb.id());
    rb.body_ = world_->CreateBody(&def);
    // Settings go before the velocities: the definition leaves the body at Box2D's default static
    // type, and a static body ignores velocities.
    rb.applySettings();
    rb.body_->SetLinearVelocity(toB2(rb.pendingVelocity_));
    rb.body_->SetAngularVelocity(rb.pendingAngular_ * kDegToRad);
    rb.slot_ = bodies_.size();
    bodies_.push_back(rb.id());
  } else {
    rb.body_->SetTransform(toB2(p), rot * kDegToRad);
    rb.body_->SetEnabled(true);
  }
  // Recording the pose just given to Box2D keeps pushPoses() from taking it for a move and pushing
  // it again.
  rb.syncedPosition_ = p;
  rb.syncedRotation_ = rot;
  rehang(rb);
}

void PhysicsWorld::rehang(Rigidbody2D& rb) {
  // A collider hangs on the nearest body of its object or a parent, so a body can only take
  // colliders of its own subtree; those already on it stay as they are.
  auto visit = [&](auto& self, Object& o) -> void {
    for (const auto& comp : o.components()) {
      auto* c = dynamic_cast<Collider2D*>(comp.get());
      // Takes registered colliders whose nearest body is now this one but whose fixtures hang
      // elsewhere, such as on a static body built earlier. They move over at the next sync.
      if (c && c->registered_ && c->body_ != rb.body_ && c->getInParent<Rigidbody2D>() == &rb) markDirty(*c);
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) self(self, *o.child(i));
  };
  visit(visit, rb.object());
}

void PhysicsWorld::removeBody(Rigidbody2D& rb, bool destroy) {
  if (!rb.body_) return;
  // A disabled body keeps its fixtures and its place in the list, so enabling it again is cheap.
  if (!destroy) {
    rb.body_->SetEnabled(false);
    return;
  }
  forgetBody(rb);
}

void PhysicsWorld::forgetBody(Rigidbody2D& rb) {
  // The body's colliders go back to their own static bodies (or a parent's body) at the next
  // sync. Everything is taken apart before the exit callbacks, which are game code: they may
  // add or remove colliders and bodies, or ask for a sync, and must find this body gone.
  std::vector<Id> hung;
  // With the list swapped out, unhang() finds nothing to remove, and neither dropFixtures() nor a
  // later callback can change the list being walked.
  hung.swap(rb.hung_);
  for (Id id : hung)
    if (auto* c = listed<Collider2D>(id)) {
      dropFixtures(*c);
      markDirty(*c);
    }
  // Joints on the body go with it; forgetJoint() hears of each and marks its spring for
  // rebuilding.
  world_->DestroyBody(rb.body_);
  rb.body_ = nullptr;
  // The entry is blanked instead of erased, so the slots held by other bodies stay right until
  // compact().
  if (rb.slot_ < bodies_.size() && bodies_[rb.slot_] == rb.id()) bodies_[rb.slot_] = Id{}, ++deadBodies_;
  for (Id id : hung)
    if (auto* c = listed<Collider2D>(id)) exitAll(*c);
}

void PhysicsWorld::addCollider(Collider2D& c) {
  if (!c.registered_) {
    c.registered_ = true;
    c.slot_ = colliders_.size();
    colliders_.push_back(c.id());
  }
  // A new number on each enable puts a collider that comes back on top of others at equal depth.
  c.sequence_ = ++sequence_;
  // A new or returning collider already has the flag set, and markDirty() would take it as queued
  // and return. Clearing it first gets the collider into the queue.
  c.dirty_ = false;
  markDirty(c);
}

void PhysicsWorld::markDirty(Collider2D& c) {
  // The flag keeps a collider from being queued again on each change before the next sync.
  if (c.dirty_ && c.registered_) return;  // queued already
  c.dirty_ = true;
  if (c.registered_) toBuild_.push_back(c.id());
}

void PhysicsWorld::removeCollider(Collider2D& c) {
  if (!c.registered_) return;
  c.registered_ = false;
  if (c.slot_ < colliders_.size() && colliders_[c.slot_] == c.id()) colliders_[c.slot_] = Id{}, ++deadColliders_;
  dropFixtures(c);
  c.dirty_ = true;  // built again when it comes back
  // Exits come last because they run game code, which must find the collider already out of the
  // world.
  exitAll(c);
}

void PhysicsWorld::compact() {
  // Once a quarter of a list is empty ids, the live ones move up and learn their new slots.
  auto squeeze = [](auto type, std::vector<Id>& list, std::size_t& dead) {
    // With 100 entries nothing happens at 24 dead ones, and the list is squeezed at 25. This
    // spreads the cost of moving entries over many removals.
    if (dead == 0 || dead * 4 < list.size()) return;
    // The write position never passes the read position, so the list can be packed in place.
    std::size_t n = 0;
    for (Id id : list)
      if (auto* entry = listed<typename decltype(type)::type>(id)) entry->slot_ = n, list[n++] = id;
    list.resize(n);
    dead = 0;
  };
  squeeze(std::type_identity<Collider2D>{}, colliders_, deadColliders_);
  squeeze(std::type_identity<Rigidbody2D>{}, bodies_, deadBodies_);
}

void PhysicsWorld::addJoint(SpringJoint2D& j) {
  // A spring that is enabled again is already known or was removed before; the search keeps it
  // from being listed twice.
  if (std::find(joints_.begin(), joints_.end(), j.id()) == joints_.end()) joints_.push_back(j.id());
  j.dirty_ = true;
}

void PhysicsWorld::removeJoint(SpringJoint2D& j) {
  std::erase(joints_, j.id());
  if (j.joint_) world_->DestroyJoint(j.joint_);
  // Destroying a joint directly does not call the listener, so the pointer is cleared by hand.
  j.joint_ = nullptr;
}

void PhysicsWorld::forgetJoint(b2Joint* joint) {
  // The pointer check ignores news about an old joint when the spring already holds another.
  if (auto* j = live<SpringJoint2D>(unpackId(joint->GetUserData().pointer)); j && j->joint_ == joint) {
    j->joint_ = nullptr;
    j->dirty_ = true;
  }
}

void PhysicsWorld::forgetFixture(b2Fixture* fixture) {
  if (auto* c = live<Collider2D>(unpackId(fixture->GetUserData().pointer))) std::erase(c->fixtures_, fixture);
}

// ---- building ---------------------------------------------------------------------------------

void PhysicsWorld::dropFixtures(Collider2D& c) {
  // Fixtures go before the body that carries them, and the pointers are cleared afterwards, so a
  // second call finds nothing left to destroy.
  if (c.body_)
    for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
  c.fixtures_.clear();
  if (c.ownBody_) world_->DestroyBody(c.ownBody_);
  Rigidbody2D* rb = live<Rigidbody2D>(c.bodyOwner_);
  if (rb) unhang(c, *rb);
  // Worked out before the pointers are cleared. The mass is applied again only when the fixtures
  // really hung on this body and the body still exists.
  const bool onBody = rb && rb->body_ && c.body_ == rb->body_;
  c.ownBody_ = c.body_ = nullptr;
  c.bodyOwner_ = {};
  if (onBody) rb->applyMass();
}

void PhysicsWorld::hang(Collider2D& c, Rigidbody2D& rb) {
  c.bodyOwner_ = rb.id();
  c.hungSlot_ = rb.hung_.size();
  rb.hung_.push_back(c.id());
}

void PhysicsWorld::unhang(Collider2D& c, Rigidbody2D& rb) {
  std::vector<Id>& list = rb.hung_;
  const std::size_t i = c.hungSlot_;
  if (i >= list.size() || list[i] != c.id()) return;  // not on the list (forgetBody took it)
  // The last entry fills the gap, so removal takes constant time: taking B from A, B, C, D leaves
  // A, D, C, and D learns slot 1.
  list[i] = list.back();
  list.pop_back();
  if (i < list.size())
    if (auto* moved = listed<Collider2D>(list[i])) moved->hungSlot_ = i;
}

// Rebuilds a collider from nothing: it drops the old fixtures, picks the nearest body or makes a
// static one, maps the pieces into that body's frame and creates a fixture for each usable piece.
void PhysicsWorld::build(Collider2D& c) {
  dropFixtures(c);
  c.dirty_ = false;
  Rigidbody2D* rb = c.getInParent<Rigidbody2D>();
  // A parent body that is not in the world yet counts as none; the collider becomes static until
  // addBody() calls rehang() and queues it again.
  if (rb && !rb->body_) rb = nullptr;
  Vec2 p;
  float rot;
  if (rb) {
    p = rb->transform().position().xy();
    rot = rb->transform().rotation();
  } else {
    const Affine w = c.transform().world();
    p = {w.tx, w.ty};
    rot = std::atan2(w.b, w.a) * kRadToDeg;
    // The lengths of the two axes are the scale. pushPoses() compares later scales with this one
    // to decide between a move and a rebuild.
    c.builtScale_ = {std::hypot(w.a, w.b), std::hypot(w.c, w.d)};
    c.syncedLinear_[0] = w.a, c.syncedLinear_[1] = w.b, c.syncedLinear_[2] = w.c, c.syncedLinear_[3] = w.d;
  }
  if (rb) {
    c.body_ = rb->body_;
    hang(c, *rb);
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toB2(p);
    def.angle = rot * kDegToRad;
    c.ownBody_ = c.body_ = world_->CreateBody(&def);
    c.syncedPosition_ = p;
    c.syncedRotation_ = rot;
  }
  // A Box2D body has no scale, so whatever the frame leaves out is baked into the points: scale,
  // and for a child collider its place relative to the body. A static collider scaled by 2 turns a
  // half width of 0.5 into 1.
  const Affine rel = frame(p, rot).inverse() * c.transform().world();
  const float det = rel.a * rel.d - rel.b * rel.c;
  // A circle stays a circle under uneven scale, with the area kept: scales of 4 and 1 multiply the
  // radius by 2.
  const float linear = std::sqrt(std::fabs(det));

  std::vector<Collider2D::Piece> pieces;
  c.pieces(pieces);
  // The layer picks a category bit and a mask entry, so it is held within the range of both.
  const int layer = std::clamp(c.object().layer(), 0, kLayers - 1);
  b2FixtureDef def;
  def.density = 1;
  def.friction = c.friction_;
  def.restitution = c.bounciness_;
  def.isSensor = c.trigger_;
  def.filter.categoryBits = static_cast<std::uint16_t>(1u << layer);
  def.filter.maskBits = masks_[layer];
  def.userData.pointer = packId(c.id());
  for (const auto& piece : pieces) {
    if (piece.kind == Collider2D::Piece::Circle) {
      b2CircleShape shape;
      shape.m_p = toB2(rel.apply(piece.center + c.offset_));
      shape.m_radius = piece.radius * linear;
      if (shape.m_radius <= b2_linearSlop) continue;
      // CreateFixture() clones the shape, so a local one is enough.
      def.shape = &shape;
      c.fixtures_.push_back(c.body_->CreateFixture(&def));
    } else {
      // The upper limit is the size of the point array below, and fewer than three points make no
      // polygon.
      if (piece.points.size() < 3 || piece.points.size() > b2_maxPolygonVertices) continue;
      b2Vec2 pts[b2_maxPolygonVertices];
      const int n = static_cast<int>(piece.points.size());
      // A mirrored map has a negative determinant and turns the winding around. Filling the array
      // from the back restores counter-clockwise order: of four points, the first goes to index 3.
      for (int i = 0; i < n; ++i) pts[det < 0 ? n - 1 - i : i] = toB2(rel.apply(piece.points[static_cast<std::size_t>(i)] + c.offset_));
      // Box2D needs a real area; slivers smaller than its tolerance are skipped.
      float area2 = 0;
      for (int i = 0; i < n; ++i) area2 += b2Cross(pts[i], pts[(i + 1) % n]);
      if (area2 <= 4 * b2_linearSlop * b2_linearSlop) continue;
      bool tooShort = false;
      // Box2D welds points that nearly coincide when it sets a polygon, which could leave too few
      // of them, so pieces with very short edges are left out.
      for (int i = 0; i < n; ++i) tooShort |= b2Distance(pts[i], pts[(i + 1) % n]) < b2_linearSlop;
      if (tooShort) continue;
      b2PolygonShape shape;
      shape.Set(pts, n);
      def.shape = &shape;
      c.fixtures_.push_back(c.body_->CreateFixture(&def));
    }
  }
  if (c.fixtures_.empty() && !pieces.empty())
    log::warn("Physics: collider on '{}' has no usable shape (too small or degenerate)", c.object().path());
  // Applied once after the last fixture, so the mass takes in the whole collider.
  if (rb) rb->applyMass();
}

void PhysicsWorld::buildJoint(SpringJoint2D& j) {
  // When an early return leaves no joint, sync() still tries again on its next run, because it
  // also picks up springs whose joint is null.
  j.dirty_ = false;
  if (j.joint_) world_->DestroyJoint(j.joint_), j.joint_ = nullptr;
  Rigidbody2D* rb = j.get<Rigidbody2D>();
  if (!rb || !rb->body_ || !rb->isActiveAndEnabled()) return;
  // Null has two meanings here: an id that was never set ties the spring to the world, while a set
  // id whose body is gone means no spring.
  Rigidbody2D* other = j.connected_.get();
  if (!other && j.connected_.id().gen != 0) return;  // its other end was deleted: no spring
  b2Body* bodyB = ground_;
  if (other) {
    if (!other->body_ || !other->isActiveAndEnabled()) return;
    bodyB = other->body_;
  }
  const b2Vec2 anchorA = rb->body_->GetWorldPoint(toB2(j.anchor_));
  // Without a connected body the second anchor is read as a world point.
  const b2Vec2 anchorB = other ? bodyB->GetWorldPoint(toB2(j.connectedAnchor_)) : toB2(j.connectedAnchor_);
  b2DistanceJointDef def;
  def.Initialize(rb->body_, bodyB, anchorA, anchorB);
  if (!j.autoDistance_) def.length = std::max(j.distance_, b2_linearSlop);
  else j.distance_ = def.length;
  // The limits are opened wide so that the spring force alone governs the length, with no hard
  // stop.
  def.minLength = 0;
  def.maxLength = FLT_MAX;
  def.collideConnected = true;
  // Stiffness and damping are used as given, or derived from a frequency and a damping ratio. The
  // derivation uses the masses of both bodies, so colliders have to be built first.
  if (j.useStiffness_) def.stiffness = j.stiffness_, def.damping = j.damping_;
  else b2LinearStiffness(def.stiffness, def.damping, j.frequency_, j.dampingRatio_, rb->body_, bodyB);
  def.userData.pointer = packId(j.id());
  j.joint_ = world_->CreateJoint(&def);
  // A sleeping body would not respond to the new spring until something else woke it.
  rb->body_->SetAwake(true);
  bodyB->SetAwake(true);
}

void PhysicsWorld::sync() {
  // The order matters: the lists are packed before they are walked, fixtures and poses are brought
  // up to date next, and joints come last because they read body positions and masses.
  compact();
  // Only what was queued is built (no game code runs here, so the queue stays as it is).
  std::vector<Id> due;
  due.swap(toBuild_);
  // An id can be queued twice when a collider is switched off and on before a sync. The first
  // build clears the flag, so the second entry is passed over.
  for (Id id : due)
    if (auto* c = listed<Collider2D>(id); c && c->dirty_ && c->registered_) build(*c);
  pushPoses();
  const std::vector<Id> joints = joints_;
  for (Id id : joints)
    if (auto* j = live<SpringJoint2D>(id); j && (j->dirty_ || !j->joint_)) buildJoint(*j);
}

void PhysicsWorld::pushPoses() {
  for (Id id : bodies_) {
    auto* rb = listed<Rigidbody2D>(id);
    if (!rb || !rb->body_ || !rb->body_->IsEnabled()) continue;
    const Transform& t = rb->transform();
    const Vec2 p = t.position().xy();
    const float rot = t.rotation();
    // The comparison is with the last pose exchanged, not with Box2D's current one, so only moves
    // made outside the simulation are pushed.
    if (p == rb->syncedPosition_ && rot == rb->syncedRotation_) continue;
    rb->body_->SetTransform(toB2(p), rot * kDegToRad);
    // SetTransform() does not wake a body, and a sleeping one would hang in its new place without
    // reacting.
    rb->body_->SetAwake(true);
    rb->syncedPosition_ = p;
    rb->syncedRotation_ = rot;
  }
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    auto* c = listed<Collider2D>(colliders_[i]);
    // Colliders on a Rigidbody2D travel with its body; only those with a static body of their own
    // are followed here.
    if (!c || !c->ownBody_) continue;
    const Affine w = c->transform().world();
    const Vec2 p{w.tx, w.ty};
    // The same map as at the last sync means the same pose: most walls never move.
    if (p == c->syncedPosition_ && w.a == c->syncedLinear_[0] && w.b == c->syncedLinear_[1] && w.c == c->syncedLinear_[2] &&
        w.d == c->syncedLinear_[3])
      continue;
    const float rot = std::atan2(w.b, w.a) * kRadToDeg;
    c->syncedLinear_[0] = w.a, c->syncedLinear_[1] = w.b, c->syncedLinear_[2] = w.c, c->syncedLinear_[3] = w.d;
    // A new size (a wall cell scaled by its grid) needs new shapes, not just a move.
    const Vec2 scale{std::hypot(w.a, w.b), std::hypot(w.c, w.d)};
    // The tolerance grows with the scale, so rounding noise from a parent's rotation does not
    // trigger rebuilds: at a scale of 10 a change up to 0.0001 is ignored.
    if (std::fabs(scale.x - c->builtScale_.x) > 1e-5f * std::max(1.f, scale.x) ||
        std::fabs(scale.y - c->builtScale_.y) > 1e-5f * std::max(1.f, scale.y)) {
      // build() replaces the static body and records the new pose itself, so nothing below may run
      // on the old one.
      build(*c);
      continue;
    }
    c->ownBody_->SetTransform(toB2(p), rot * kDegToRad);
    c->syncedPosition_ = p;
    c->syncedRotation_ = rot;
  }
}

void PhysicsWorld::pullPoses() {
  for (Id id : bodies_) {
    auto* rb = listed<Rigidbody2D>(id);
    // Static, disabled and sleeping bodies have not been moved by the step, so their transforms
    // are left alone.
    if (!rb || !rb->body_ || rb->body_->GetType() == b2_staticBody || !rb->body_->IsEnabled() || !rb->body_->IsAwake())
      continue;
    Transform& t = rb->transform();
    const Vec2 p = fromB2(rb->body_->GetPosition());
    // Physics works in two dimensions; the object keeps its own depth.
    t.setPosition(Vec3{p, t.position().z});
    t.setRotation(rb->body_->GetAngle() * kRadToDeg);
    // Read back from the transform, not from Box2D, so that rounding inside the transform is not
    // taken for a move at the next sync.
    rb->syncedPosition_ = t.position().xy();
    rb->syncedRotation_ = t.rotation();
  }
}

// ---- stepping and callbacks ----------------------------------------------------------------

void PhysicsWorld::step() {
  sync();
  // The two numbers are the velocity and position iterations of Box2D's solver: more of them is
  // stiffer and slower.
  world_->Step(Time::kFixedStep, 8, 3);
  ++steps_;
  pullPoses();

  std::vector<Touch> now = gatherTouches();
  std::vector<std::pair<Phase, Touch>> events;
  // Walks two sorted lists side by side. With P1 and P2 from the last step and P2 and P3 now, P1
  // gets an exit, P2 a stay and P3 an enter. It relies on both lists being sorted and free of
  // duplicates.
  std::size_t i = 0, k = 0;
  while (i < overlaps_.size() || k < now.size()) {
    if (k == now.size() || (i < overlaps_.size() && overlaps_[i] < now[k].pair)) {
      events.push_back({Phase::Exit, Touch{overlaps_[i++], {}, {}}});
    } else if (i == overlaps_.size() || now[k].pair < overlaps_[i]) {
      events.push_back({Phase::Enter, now[k++]});
    } else {
      events.push_back({Phase::Stay, now[k++]});
      ++i;
    }
  }
  // The new list is in place before any listener runs. A listener that removes a collider then
  // edits the current pairs through exitAll(), and deliver() checks the remaining events against
  // them.
  overlaps_.clear();
  for (const Touch& t : now) overlaps_.push_back(t.pair);
  for (const auto& [phase, touch] : events) deliver(phase, touch);
}

std::vector<PhysicsWorld::Touch> PhysicsWorld::gatherTouches() const {
  std::vector<Touch> out;
  for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Id a = unpackId(fa->GetUserData().pointer), b = unpackId(fb->GetUserData().pointer);
    // Skips fixtures that carry no id and two pieces of the same collider.
    if (a.gen == 0 || b.gen == 0 || a == b) continue;
    Touch t;
    t.pair.trigger = fa->IsSensor() || fb->IsSensor();
    // Sensors produce no contact points, so for a trigger the point and normal stay at their
    // defaults.
    if (!t.pair.trigger) {
      b2WorldManifold m;
      contact->GetWorldManifold(&m);
      t.point = fromB2(m.points[0]);
      t.normal = fromB2(m.normal);
    }
    // The smaller id goes first, so a pair has the same key whichever way Box2D reports it. The
    // normal is flipped along with the ids and keeps pointing from a to b.
    if (b < a) std::swap(a, b), t.normal = -t.normal;
    t.pair.a = a;
    t.pair.b = b;
    out.push_back(t);
  }
  kinematicTriggers(out);
  std::stable_sort(out.begin(), out.end(), [](const Touch& x, const Touch& y) { return x.pair < y.pair; });
  // Colliders made of several convex pieces can touch in several contacts. One touch per pair is
  // kept, the first in contact order thanks to the stable sort.
  out.erase(std::unique(out.begin(), out.end(), [](const Touch& x, const Touch& y) { return x.pair == y.pair; }), out.end());
  return out;
}

void PhysicsWorld::kinematicTriggers(std::vector<Touch>& out) const {
  // Box2D only makes contacts where a dynamic body takes part, yet a trigger on a kinematic body
  // (a nozzle or a toy that follows the finger) must still notice static and kinematic areas.
  struct Overlaps : b2QueryCallback {
    b2Fixture* self = nullptr;
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
      // Pairs with a dynamic body are left out because Box2D already makes contacts for them.
      if (f->GetBody() == self->GetBody() || f->GetBody()->GetType() == b2_dynamicBody || !f->GetBody()->IsEnabled()) return true;
      if (!self->IsSensor() && !f->IsSensor()) return true;
      const b2Filter& a = self->GetFilterData();
      const b2Filter& b = f->GetFilterData();
      // The same two-sided mask test that Box2D applies to its own contacts.
      if (!(a.maskBits & b.categoryBits) || !(b.maskBits & a.categoryBits)) return true;
      found.push_back(f);
      return true;
    }
  } q;
  for (Id id : bodies_) {
    auto* rb = listed<Rigidbody2D>(id);
    if (!rb || !rb->body_ || rb->body_->GetType() != b2_kinematicBody || !rb->body_->IsEnabled()) continue;
    for (b2Fixture* f = rb->body_->GetFixtureList(); f; f = f->GetNext()) {
      q.self = f;
      q.found.clear();
      // Box fixtures, circles and polygons have a single child shape, hence index 0. The query
      // compares bounding boxes, and b2TestOverlap() then tests the true shapes.
      world_->QueryAABB(&q, f->GetAABB(0));
      for (b2Fixture* g : q.found) {
        if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(), g->GetBody()->GetTransform()))
          continue;
        Id a = unpackId(f->GetUserData().pointer), b = unpackId(g->GetUserData().pointer);
        if (a.gen == 0 || b.gen == 0 || a == b) continue;
        // Two kinematic bodies find each other once from each side; ordering the ids makes both
        // entries equal, so gatherTouches() merges them.
        if (b < a) std::swap(a, b);
        Touch t;
        t.pair = Pair{a, b, true};
        out.push_back(t);
      }
    }
  }
}

void PhysicsWorld::deliver(Phase phase, const Touch& touch) {
  auto* a = live<Collider2D>(touch.pair.a);
  auto* b = live<Collider2D>(touch.pair.b);
  if (!a || !b) return;
  // A pair that an earlier listener ended has left the list, so no enter or stay follows its exit.
  // The binary search works because exitAll() removes pairs without disturbing the order.
  if (phase != Phase::Exit && !std::binary_search(overlaps_.begin(), overlaps_.end(), touch.pair)) return;
  deliverSide(phase, touch.pair.trigger, *a, *b, touch.point, touch.normal);
  // The first side's listeners may have deleted either collider, so both are looked up again
  // before the other side is told.
  a = live<Collider2D>(touch.pair.a);
  b = live<Collider2D>(touch.pair.b);
  if (!a || !b) return;
  if (phase != Phase::Exit && !std::binary_search(overlaps_.begin(), overlaps_.end(), touch.pair)) return;
  // Seen from the second collider the normal points the other way.
  deliverSide(phase, touch.pair.trigger, *b, *a, touch.point, -touch.normal);
}

void PhysicsWorld::deliverSide(Phase phase, bool trigger, Collider2D& self, Collider2D& other, Vec2 point, Vec2 normal) {
  // Listeners on the collider's object and, for a child collider, on its body's object.
  std::vector<Id> targets;
  const Id selfId = self.id(), otherId = other.id();
  auto gather = [&](const Object& o) {
    for (const auto& comp : o.components())
      if (trigger ? dynamic_cast<TriggerListener*>(comp.get()) != nullptr : dynamic_cast<ContactListener*>(comp.get()) != nullptr)
        targets.push_back(comp->id());
  };
  gather(self.object());
  if (Rigidbody2D* rb = live<Rigidbody2D>(self.bodyOwner_); rb && &rb->object() != &self.object()) gather(rb->object());
  Vec2 relative{};
  if (!trigger) {
    auto velocityOf = [](Collider2D& c) { return c.body_ ? fromB2(c.body_->GetLinearVelocity()) : Vec2{}; };
    // Taken once before the callbacks, so a listener that changes a velocity does not alter what
    // the next one is told.
    relative = velocityOf(other) - velocityOf(self);
  }
  for (Id id : targets) {
    auto* comp = live<Component>(id);
    auto* s = live<Collider2D>(selfId);
    auto* o = live<Collider2D>(otherId);
    // Checked before each call, because an earlier listener may have deleted one of these or
    // switched the component off.
    if (!comp || !s || !o || !comp->isActiveAndEnabled()) continue;
    if (trigger) {
      auto* l = dynamic_cast<TriggerListener*>(comp);
      if (phase == Phase::Enter) l->onTriggerEnter(*o);
      else if (phase == Phase::Stay) l->onTriggerStay(*o);
      else l->onTriggerExit(*o);
    } else {
      auto* l = dynamic_cast<ContactListener*>(comp);
      const Collision2D info{s, o, point, normal, relative};
      if (phase == Phase::Enter) l->onContactEnter(info);
      else if (phase == Phase::Stay) l->onContactStay(info);
      else l->onContactExit(info);
    }
  }
}

// Ends each overlap of one collider at once. The pairs leave the shared list before any callback,
// so a listener that triggers this again for the same collider finds none left and no exit is sent
// twice.
void PhysicsWorld::exitAll(Collider2D& c) {
  const Id id = c.id();
  std::vector<Pair> gone;
  for (const Pair& p : overlaps_)
    if (p.a == id || p.b == id) gone.push_back(p);
  if (gone.empty()) return;
  std::erase_if(overlaps_, [id](const Pair& p) { return p.a == id || p.b == id; });
  for (const Pair& p : gone) deliver(Phase::Exit, Touch{p, {}, {}});
}

// ---- queries ---------------------------------------------------------------------------------

std::vector<Collider2D*> PhysicsWorld::overlapPointAll(Vec2 world, std::uint32_t layerMask) {
  sync();
  PointQuery q;
  q.point = toB2(world);
  b2AABB box;
  // The query takes a box, so the point gets a margin of 0.0001 on each side; PointQuery still
  // tests the exact point.
  box.lowerBound = q.point - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = q.point + b2Vec2(1e-4f, 1e-4f);
  world_->QueryAABB(&q, box);
  std::vector<Collider2D*> out;
  for (b2Fixture* f : q.found) {
    auto* c = live<Collider2D>(unpackId(f->GetUserData().pointer));
    if (!c || !c->isActiveAndEnabled() || !f->GetBody()->IsEnabled()) continue;
    // The clamp keeps the shift within the 32 bits of the mask.
    if (!((layerMask >> std::clamp(c->object().layer(), 0, 31)) & 1u)) continue;
    // A polygon collider can be hit through several of its pieces but is listed once.
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  return out;
}

bool PhysicsWorld::anyColliderAt(Vec2 world, std::uint32_t layerMask, bool includeTriggers) const {
  struct Any : b2QueryCallback {
    b2Vec2 point;
    std::uint32_t mask;
    bool triggers, found = false;
    bool ReportFixture(b2Fixture* f) override {
      if ((!triggers && f->IsSensor()) || !f->GetBody()->IsEnabled() || !f->TestPoint(point)) return true;
      // The layer is read back from the fixture's category bit, which spares a lookup of the
      // collider for each particle tested.
      const int layer = std::countr_zero(static_cast<unsigned>(f->GetFilterData().categoryBits));
      if (!((mask >> layer) & 1u)) return true;
      found = true;
      // Returning false ends the query at the first match, as one is enough.
      return false;
    }
  } q;
  q.point = toB2(world);
  q.mask = layerMask;
  q.triggers = includeTriggers;
  b2AABB box;
  box.lowerBound = q.point - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = q.point + b2Vec2(1e-4f, 1e-4f);
  world_->QueryAABB(&q, box);
  return q.found;
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 world, std::uint32_t layerMask) {
  Collider2D* best = nullptr;
  for (Collider2D* c : overlapPointAll(world, layerMask)) {
    if (!best) { best = c; continue; }
    const float z = c->transform().position().z, bz = best->transform().position().z;
    // The smaller z is in front; at equal depth the collider enabled later wins.
    if (z < bz || (z == bz && c->sequence_ > best->sequence_)) best = c;
  }
  return best;
}

void PhysicsWorld::collect(const HitQuery& query, std::vector<Hit>& out) {
  for (Collider2D* c : overlapPointAll(query.world)) {
    Hit hit;
    hit.object = Ref<Object>(&c->object());
    hit.depth = c->transform().position().z;
    hit.sequence = c->sequence_;
    // An object without a HitSorting component leaves the hit's sorting fields at their defaults.
    if (const auto* sorting = c->object().get<HitSorting>()) {
      hit.sortingLayer = sorting->hitSortingLayer();
      hit.sortingOrder = sorting->hitSortingOrder();
    }
    out.push_back(hit);
  }
}

}  // namespace eng
