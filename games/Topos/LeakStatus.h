#pragma once
// What a spot of the wall shows.
#include <cstdint>

namespace Topos {

enum class LeakStatus : std::int32_t { EMPTY = 0, LEAK = 1, FAKELEAK = 2 };

}  // namespace Topos
