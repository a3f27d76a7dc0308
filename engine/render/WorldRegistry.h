#pragma once
// WorldRegistry: what the world holds to draw, found by registration instead of a walk of the
// scenes. Sprite renderers, line renderers, sprite masks, every Drawable (particle emitters,
// skeletal rigs) and the cameras are kept in hierarchy order as they are enabled and disabled.
// For a camera it gathers a WorldView: the items in drawing order and the masks, in world
// units and independent of how they are drawn, so any drawing back end (the software
// renderer's WorldPass today) draws from the same view.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

class Camera;
class SpriteMask;
class Texture;

/// A sprite quad as the view keeps it: the sprite by its number, so gathering a frame copies
/// no names.
struct WorldQuad {
  SpriteId sprite;
  Affine world;  ///< maps the sprite's local space (world units, centred) to the world
  Color tint = Color::white();
  BlendMode blend = BlendMode::Normal;
  int sortingLayer = 0;
  int sortingOrder = 0;
  float depth = 0;  ///< smaller z is nearer the viewer
  bool flipX = false, flipY = false;

  WorldQuad() = default;
  WorldQuad(const SpriteQuad& q);  // NOLINT: a drawable's quad becomes an item as it is
};

/// One thing a camera draws: a sprite quad (a sprite, or a CPU texture) or a line.
struct WorldItem {
  WorldQuad q;                       ///< a line uses its tint, blend and sorting keys
  std::shared_ptr<Texture> texture;  ///< drawn instead of q.sprite when set
  std::uint32_t first = 0, count = 0;  ///< a line's triangles: WorldView::points[first, first + count)
  bool line = false;
  MaskInteraction mask = MaskInteraction::None;
  int sequence = 0;  ///< hierarchy order, for equal sorting keys
};

/// A sprite mask's shape in the world.
struct WorldMask {
  const SpriteMask* mask = nullptr;
  SpriteId sprite;
  Affine world;  ///< maps the mask sprite's centred local space to the world
  Vec2 size;     ///< world units
};

/// What one camera sees: items sorted by sorting layer, then order, then depth (far first),
/// then hierarchy order; and the masks, in hierarchy order.
struct WorldView {
  std::vector<WorldItem> items;
  std::vector<WorldMask> masks;
  std::vector<Vec2> points;  ///< the lines' triangles, three world points each

  /// A line item's triangles.
  std::span<const Vec2> triangles(const WorldItem& line) const { return {points.data() + line.first, line.count}; }
};

class WorldRegistry : public Service {
 public:
  explicit WorldRegistry(Engine& engine);

  /// Gathers what `camera` sees (by its culling mask) into `out`, replacing what it held.
  void collect(const Camera& camera, WorldView& out);
  /// The enabled cameras in hierarchy order.
  void cameras(std::vector<Camera*>& out);
  /// The main camera: the first enabled main camera that draws to the screen in the active
  /// scene, else in the newest scene that has one, else among the kept objects; or null.
  Camera* mainCamera();

 private:
  enum Kind { Sprite, Line, Mask, Custom };
  struct Key {
    int layer, order;
    float depth;
    int sequence;
    std::uint32_t index;
  };
  void sort(std::vector<WorldItem>& items);
  static int describeDrawable(Component& c, void*& facet);

  Engine& engine_;
  ComponentRegistry& drawables_;
  ComponentRegistry& cameras_;
  std::vector<ComponentRegistry::Member> members_;
  std::vector<Key> keys_;
  std::vector<WorldItem> sorted_;  // the other half of the items' storage, kept for the next frame
};

}  // namespace eng
