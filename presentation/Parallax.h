#pragma once
// Parallax: an endless strip of scenery made of one sprite and a copy of it. The layer's object
// carries a SpriteRenderer and this component; on its first frame the layer makes the copy
// (a sibling named "<name> copy" with the same picture, placed one tile length behind it) and
// from then on both tiles travel along `direction`. Whenever the front tile has gone one tile
// length, it jumps behind the other, so the strip never ends.
//
// Setting up a layer in a scene builder:
//
//     Object& hills = Object::create("Hills", &camera);        // the parent the strip scrolls in
//     hills.add<eng::SpriteRenderer>("racing/hills");          // at least as wide as the view
//     Parallax& far = hills.add<Parallax>();
//     far.speed = 0.4f;                                        // world units a second
//     far.direction = {-1, 0, 0};                              // towards the left
//
//     Parallax& near = trees.add<Parallax>();                  // a second layer that follows it
//     near.type = Parallax::Type::Relative;
//     near.relativeTo = far;
//     near.relativeSpeed = 2.5f;                               // 2.5 times as fast as the hills
//
// The tile length is the sprite's drawn size (times the object's local scale) along the
// direction, plus `spacing`. A sprite with its pivot in the middle, at least as wide as the view
// and set up centred on it, covers the view at every moment: the tile in front never leaves
// the view's far edge before the one behind has reached its near edge.
//
// The strip stays seamless at every speed and frame time: the tiles are placed from the
// distance travelled folded into one tile length, so a frame that passes the wrap point (or
// several tile lengths at once) carries the rest over instead of dropping it, and nothing
// drifts however long it runs. A layer scrolls along an axis (or a diagonal of a square tile).
//
// Two statics are shared by every layer of the run: `isMoving` (false: every layer stands
// still and keeps its place) and `speedScale` (every layer's speed is multiplied by it; 0
// stands still, a negative value runs the strips backwards, still seamless). They outlive a
// scene: a game that uses them sets them when it starts. A layer that starts sets `isMoving`
// to true, so a new scene's scenery moves unless its game says otherwise after that.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

class Parallax : public eng::Component {
 public:
  enum class Type { Relative = 0, Standalone = 1 };

  Type type = Type::Standalone;
  /// The layer whose speed a Relative layer follows.
  eng::Ref<Parallax> relativeTo;
  /// A Relative layer's speed as a multiple of its reference's.
  float relativeSpeed = 1.2f;
  /// A Standalone layer's speed, world units a second (negative runs against `direction`).
  float speed = 2;
  /// The direction of motion; normalised by Init.
  eng::Vec3 direction{1, 0, 0};
  /// The gap between the sprite and its copy.
  eng::Vec3 spacing{};

  /// Set up: the copy exists and the strip moves.
  bool ready = false;
  /// The speed this layer runs at, before the shared factor.
  float speed_abs = 0;
  /// Seconds the strip takes to travel two tile lengths at `speed_abs` (0 when it stands).
  float duration = 0;
  /// One tile length along `direction`.
  eng::Vec3 offsetPos{};

  /// Every layer moves while this is true.
  static inline bool isMoving = true;
  /// Every layer's speed is multiplied by this.
  static inline float speedScale = 1;

  /// Sets the layer up (once): its speed, its tile length, its copy, and starts the motion. A
  /// Relative layer sets its reference up first. A layer that cannot scroll (no sprite, no
  /// tile length, no direction) says why in one log line and stays as it is.
  void Init();
  /// Stops this layer's motion for good; both tiles stay where they are.
  void StopParallax();

  /// The copy made by Init, or null.
  eng::Object* copy() const { return copy_.get(); }
  /// Distance the front tile has travelled since it last took the lead, from 0 to one tile length.
  float phase() const { return static_cast<float>(phase_); }

 protected:
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  bool makeCopy();
  void place();

  eng::Ref<eng::Object> copy_;
  eng::Vec3 origin_{};    // the layer's local position when it was set up
  double length_ = 0;     // length of offsetPos
  double phase_ = 0;      // see phase()
  bool copyLeads_ = false;
  bool stopped_ = false;
  bool initialising_ = false;  // guards a loop of Relative layers following each other
};
