#include "components/Operations.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "components/Draws.h"

namespace Mossbright {

namespace {

// A draw from `lo` to `hi` with both limits reachable, in either order.
int drawInclusive(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  return IntDraw(lo, hi == INT_MAX ? hi : hi + 1);
}

}  // namespace

Operation Operations::Addition(int minResult, int maxResult) {
  const int z = drawInclusive(minResult, maxResult);
  // x never exceeds z, even with the limits given the wrong way round.
  const int x = std::min(IntDraw(minResult, z), z);
  return {x, z - x, z};
}

Operation Operations::Addition(int minResult, int maxResult, int minSumand, int maxSumand) {
  const int z = drawInclusive(minResult, maxResult);
  const int x = std::min(IntDraw(minSumand, std::min(z, maxSumand)), z);
  return {x, z - x, z};
}

Operation Operations::Substraction(int minOperand, int maxOperand) {
  const int a = IntDraw(minOperand, maxOperand);
  const int b = IntDraw(minOperand, maxOperand);
  const int x = std::max(a, b);
  const int y = std::min(a, b);
  return {x, y, x - y};
}

Operation Operations::Multiplication(int minOperand, int maxOperand) {
  const int x = IntDraw(minOperand, maxOperand);
  const int y = IntDraw(minOperand, maxOperand);
  return {x, y, x * y};
}

Operation Operations::Division() {
  const int x = divNum[static_cast<std::size_t>(IntDraw(0, static_cast<int>(divNum.size())))];
  const int y = divDen[static_cast<std::size_t>(IntDraw(0, static_cast<int>(divDen.size())))];
  return {x, y, x / y};
}

}  // namespace Mossbright
