/*
 * Renders a question as text: {7, 3, 4} reads "7 + 3 = 4".
 */
#include "components/Operation.h"

#include <fmt/format.h>

namespace Mossbright {

std::string Operation::ToString() const { return fmt::format("{} + {} = {}", x, y, z); }

}  // namespace Mossbright
