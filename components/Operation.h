#pragma once
// An arithmetic question: x and y are the operands, z the result.
#include <cstdint>
#include <string>

namespace Mossbright {

struct Operation {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;

  Operation() = default;
  Operation(std::int32_t x_, std::int32_t y_, std::int32_t z_) : x(x_), y(y_), z(z_) {}

  /// "x + y = z", written with " + " whatever the operation is (it is a log aid).
  std::string ToString() const;
  bool operator==(const Operation&) const = default;
};

}  // namespace Mossbright
