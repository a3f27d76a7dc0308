#pragma once
// A tangle as scene objects, built from its spec: child 0 the outlet's water spray, children 1
// to 3 the tubes from pipes 1, 2 and 3 (each with its water picture and its cap or nozzle).
#include "engine/core/Math.h"

namespace eng {
class Object;
}

namespace FireStation {

struct TangleSpec;

/// Sorting orders: the tubes draw from here up, three orders each, in the order the tangle lists them.
inline constexpr int kTubeOrder = 10;
inline constexpr int kSprayOrder = 30;
/// The water runs down a chosen tube in this many stretches.
inline constexpr int kWaterStretches = 12;

/// Builds the tangle under `parent`, hidden until the game shows it; null (logged) when a
/// picture could not be made.
eng::Object* buildTangle(const TangleSpec& spec, eng::Color water, eng::Object* parent);

}  // namespace FireStation
