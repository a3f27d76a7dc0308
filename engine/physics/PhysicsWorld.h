#pragma once
// The 2D physics world: a Service over a Box2D world that steps once per fixed step (after the
// components' fixedUpdate), keeps bodies and transforms in line, and then tells components of
// trigger and contact enter, stay and exit. Box2D never calls game code: every callback runs
// after its step, from a list of our own ids checked against the live entities. Colliders are
// also the hit-test source for pointer input on world objects.
//
// Changes stay local: a collider is (re)built only when it is enabled, reshaped, or the body it
// hangs on comes or goes; making, enabling or deleting one body rebuilds only the colliders that
// move onto it or off it, so every other contact keeps going (and keeps its warm start).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"
#include "engine/input/HitTest.h"

class b2Body;
class b2Fixture;
class b2Joint;
class b2World;

namespace eng {

class Collider2D;
class Rigidbody2D;
class SpringJoint2D;

class PhysicsWorld : public Service, public HitTester {
 public:
  static constexpr int kLayers = 16;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  /// World gravity in units per second squared (default 0, -9.81).
  Vec2 gravity() const;
  /// Sets the world gravity.
  void setGravity(Vec2 g);
  /// Whether objects on these two layers touch (all pairs do by default).
  void setLayersCollide(int a, int b, bool collide);
  /// True when objects on these layers touch.
  bool layersCollide(int a, int b) const;

  /// Advances one fixed step and delivers its callbacks (the engine does this each step).
  void step();
  /// Brings Box2D in line with the scene now: new colliders, moved transforms, joints.
  void sync();

  /// The topmost enabled collider containing the world point (nearest depth), or null.
  Collider2D* overlapPoint(Vec2 world, std::uint32_t layerMask = ~0u);
  /// Every enabled collider containing the world point.
  std::vector<Collider2D*> overlapPointAll(Vec2 world, std::uint32_t layerMask = ~0u);

  /// True when an enabled collider on these layers contains the point, as of the last sync()
  /// (cheap enough to ask for every particle of an emitter each frame).
  bool anyColliderAt(Vec2 world, std::uint32_t layerMask = ~0u, bool includeTriggers = true) const;

  /// Hit test for pointer input: every collider under the query's world point.
  void collect(const HitQuery& query, std::vector<Hit>& out) override;

  /// Steps taken so far.
  std::int64_t steps() const { return steps_; }
  /// The Box2D world underneath, for the physics layer's own code.
  b2World& box2d() { return *world_; }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  friend class SpringJoint2D;
  struct Pair {
    Id a, b;  // a < b
    bool trigger = false;
    // A pair that turns from solid to trigger (or back) ends one kind of touch and starts the other.
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b != o.b ? b < o.b : trigger < o.trigger; }
    bool operator==(const Pair& o) const { return a == o.a && b == o.b && trigger == o.trigger; }
  };
  struct Touch {
    Pair pair;
    Vec2 point, normal;  // normal from a towards b
  };
  enum class Phase { Enter, Stay, Exit };

  void addBody(Rigidbody2D& body);
  void removeBody(Rigidbody2D& body, bool destroy);
  void addCollider(Collider2D& collider);
  void removeCollider(Collider2D& collider);
  void addJoint(SpringJoint2D& joint);
  void removeJoint(SpringJoint2D& joint);

  void build(Collider2D& c);
  void dropFixtures(Collider2D& c);
  /// Queues a registered collider for building at the next sync.
  void markDirty(Collider2D& c);
  /// Queues the colliders of the body's subtree that should hang on it but do not.
  void rehang(Rigidbody2D& rb);
  void hang(Collider2D& c, Rigidbody2D& rb);
  void unhang(Collider2D& c, Rigidbody2D& rb);
  /// Drops the tombstones of removed colliders and bodies (never while a list is walked).
  void compact();
  void buildJoint(SpringJoint2D& j);
  void pushPoses();
  void pullPoses();
  std::vector<Touch> gatherTouches() const;
  void kinematicTriggers(std::vector<Touch>& out) const;
  void deliver(Phase phase, const Touch& touch);
  void deliverSide(Phase phase, bool trigger, Collider2D& self, Collider2D& other, Vec2 point, Vec2 normal);
  void exitAll(Collider2D& c);
  void forgetBody(Rigidbody2D& rb);

  // Box2D tells us when deleting a body took its fixtures and joints with it.
  struct Goodbyes;
  void forgetJoint(b2Joint* joint);
  void forgetFixture(b2Fixture* fixture);

  Engine& engine_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Goodbyes> goodbyes_;
  b2Body* ground_ = nullptr;  // anchors springs with no connected body
  // Registered bodies and colliders; a removed one leaves an empty id (its slot is kept in the
  // component) until compact(), so removing one of many costs no search and no shift.
  std::vector<Id> bodies_, colliders_, joints_;
  std::size_t deadBodies_ = 0, deadColliders_ = 0;
  std::vector<Id> toBuild_;     // colliders queued for building, each once (its dirty_ flag)
  std::vector<Pair> overlaps_;  // pairs touching after the last step, sorted
  std::uint16_t masks_[kLayers];
  std::int64_t steps_ = 0;
  int sequence_ = 0;
};

/// Packs an entity id into Box2D user data and back.
std::uintptr_t packId(Id id);
Id unpackId(std::uintptr_t data);

}  // namespace eng
