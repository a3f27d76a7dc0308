#pragma once
// A skeletal rig: parts (SVG pieces) in a tree, each with a rest placement, a pivot and a draw
// order, and named animations that key the parts' placement relative to rest and swap their
// pictures, with named events. Every rig is assets/art/<rig>/rig.json beside its parts' SVG
// files, in the one format of RIG_FORMAT.md next to this file.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/RigCurve.h"
#include "engine/core/Math.h"

namespace eng {

struct RigPart {
  std::string name;
  std::string sprite;      ///< sprite name under assets/art ("cast/nilo/head"); "" draws nothing
  int parent = -1;         ///< index of the parent part, always before this one; -1 for a root
  Vec2 position{};         ///< where the pivot sits in the parent's space, in world units
  float rotation = 0;      ///< degrees counter-clockwise
  Vec2 scale{1, 1};
  Vec2 pivot{0.5f, 0.5f};  ///< fractions of the sprite's width and height from its bottom-left corner
  int drawOrder = 0;       ///< higher is drawn later (on top)
};

/// Keys of one part in one animation: offsets from the rest placement (scale multiplies), and
/// the pictures shown from each sprite key on.
struct PartKeys {
  int part = 0;
  RigCurve x, y, rotation, scaleX, scaleY;
  SteppedCurve<std::string> sprite;
};

struct RigAnimation {
  std::string name;
  float duration = 0;
  bool loop = false;  ///< what the animation is made for; the caller's loop flag decides
  std::vector<PartKeys> parts;
  std::vector<AnimationEvent> events;  ///< sorted by time
};

struct RigData {
  std::string name;
  std::vector<RigPart> parts;
  std::vector<RigAnimation> animations;

  /// The index of a part by name, or -1.
  int findPart(std::string_view name) const;
  /// An animation by name, or null.
  const RigAnimation* findAnimation(std::string_view name) const;

  /// Reads a rig from JSON text; `source` names it in log lines. Nullopt, with one log line
  /// naming the source and the field, when the file breaks the format.
  static std::optional<RigData> parse(std::string_view json, const std::string& source, const std::string& rigName);
  /// Loads assets/art/<rig>/rig.json; null (logged) when it cannot.
  static std::shared_ptr<const RigData> load(const std::string& rig);
};

using RigPtr = std::shared_ptr<const RigData>;

}  // namespace eng
