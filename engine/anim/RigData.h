#pragma once
// A skeletal rig: parts (SVG pieces) in a tree, each with a rest placement and a draw order,
// and named animations that key the parts' placement relative to rest, with named events.
// Artists write rigs as assets/art/<rig>/rig.json beside the parts' SVG files (format in
// README.md).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"

namespace eng {

struct RigPart {
  std::string name;
  std::string sprite;  ///< sprite name under assets/art ("test_rig/arm")
  int parent = -1;     ///< index of the parent part, always before this one; -1 for a root
  Vec2 position{};
  float rotation = 0;  ///< degrees counter-clockwise
  Vec2 scale{1, 1};
  int drawOrder = 0;   ///< higher is drawn later (on top)
  Color color = Color::white();
};

/// Keys of one part in one animation: offsets from the rest placement (scale multiplies).
struct PartKeys {
  int part = 0;
  AnimationCurve x, y, rotation, scaleX, scaleY;
};

struct RigAnimation {
  std::string name;
  float duration = 0;
  std::vector<PartKeys> parts;
  std::vector<AnimationEvent> events;  ///< sorted by time
};

struct RigData {
  std::string name;
  std::vector<RigPart> parts;
  std::vector<RigAnimation> animations;

  /// The index of a part by name, or -1.
  int findPart(std::string_view name) const;
  const RigAnimation* findAnimation(std::string_view name) const;

  /// Reads a rig from JSON text; `source` names it in log lines. Nullopt (logged) when broken.
  static std::optional<RigData> parse(std::string_view json, const std::string& source, const std::string& rigName);
  /// Loads assets/art/<rig>/rig.json; null (logged) when it cannot.
  static std::shared_ptr<const RigData> load(const std::string& rig);
};

using RigPtr = std::shared_ptr<const RigData>;

}  // namespace eng
