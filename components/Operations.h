#pragma once
// Random arithmetic questions for the number games.
#include <array>

#include "components/Operation.h"

namespace Mossbright {

class Operations {
 public:
  /// Dividends; each is a multiple of every divisor, so every division comes out exact.
  static constexpr std::array<int, 4> divNum = {6, 12, 18, 24};
  static constexpr std::array<int, 3> divDen = {2, 3, 6};

  /// z from minResult to maxResult (both reachable), x from minResult up to z (x = z only when
  /// z = minResult), y = z − x. Limits given the wrong way round are read the other way round,
  /// and y is never negative.
  static Operation Addition(int minResult, int maxResult);
  /// z as above, x from minSumand up to the smaller of z and maxSumand, y = z − x. When z is
  /// below minSumand no summand fits: x is then kept at most z, so y is never negative.
  static Operation Addition(int minResult, int maxResult, int minSumand, int maxSumand);
  /// Two draws from minOperand up to maxOperand (excluded): the larger is x, the smaller y, z = x − y.
  static Operation Substraction(int minOperand, int maxOperand);
  /// x and y drawn from minOperand up to maxOperand (excluded), z = x × y.
  static Operation Multiplication(int minOperand, int maxOperand);
  /// x from divNum, y from divDen, z = x ÷ y.
  static Operation Division();
};

}  // namespace Mossbright
