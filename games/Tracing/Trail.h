#pragma once
// The paint the finger leaves: round dots stamped into one texture over the board, grouped in
// zones, one per traced section, so a rejected section's dots can go while the others stay.
// Dots are stamped in white and the sprite renderer tints them, so the whole trail flashes in
// the error colour with one change. Writes go through the texture's pixel calls and are
// applied once a frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Texture;
class SpriteRenderer;
}  // namespace eng

namespace Tracing {

class Trail : public eng::Component {
 public:
  struct Zone {
    std::string name;
    std::vector<eng::Vec2> dots;  ///< world positions, as laid
  };

  /// Radius of one dot in world units.
  float dotRadius = 0.22f;
  /// The part of the world the trail can cover, local to this object (the board).
  eng::Rect area{-3.5f, -3.2f, 7, 6.4f};
  int sortingOrder = 4;

  /// Opens a new zone; the dots laid from now on belong to it.
  void NewZone(std::string name);
  /// Lays a dot at a world point in the newest zone (one is opened when there is none).
  void AddDot(eng::Vec2 world);
  /// Takes away the newest zone and its dots.
  void RemoveLastZone();
  /// Takes away every zone.
  void Clear();
  /// The colour every dot is shown in.
  void SetColor(eng::Color c);
  eng::Color color() const;

  const std::vector<Zone>& zones() const { return zones_; }
  std::size_t dotCount() const;
  const std::shared_ptr<eng::Texture>& texture() const { return texture_; }

 protected:
  void awake() override;
  void lateUpdate() override;

 private:
  void Stamp(eng::Vec2 world);
  void Redraw();
  eng::SpriteRenderer* renderer() const;

  std::vector<Zone> zones_;
  std::shared_ptr<eng::Texture> texture_;
  eng::Color color_ = eng::Color::white();
  bool dirty_ = false;
};

}  // namespace Tracing
