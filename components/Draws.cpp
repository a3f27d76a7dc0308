/*
 * Puts reversed integer limits in ascending order before the engine's generator sees them; float
 * limits pass through as given.
 */
#include "components/Draws.h"

#include "engine/core/Engine.h"

namespace Mossbright {

int IntDraw(int a, int b) {
  if (b == a) return a;
  if (b < a) return eng::random().range(b, a);
  return eng::random().range(a, b);
}

float FloatDraw(float a, float b) { return eng::random().range(a, b); }

}  // namespace Mossbright
