#pragma once
// The two random draws the shared utilities are built on, both from the engine's one source.
namespace Mossbright {

/// Uniform integer from a up to but excluding b; a when b equals a. When b is below a the
/// limits are read the other way round: uniform from b up to but excluding a. So the result
/// always lies between the two limits and nothing can crash on a reversed range.
int IntDraw(int a, int b);

/// Uniform float from a to b, both ends included (either order).
float FloatDraw(float a, float b);

}  // namespace Mossbright
