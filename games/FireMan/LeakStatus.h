#pragma once
// What a spot of the street shows.
#include <cstdint>

namespace FireMan {

enum class LeakStatus : std::int32_t { EMPTY = 0, LEAK = 1, FAKELEAK = 2 };

}  // namespace FireMan
