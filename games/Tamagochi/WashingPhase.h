#pragma once
// The steps of the wash and the tool each one uses. A phase's value indexes the tool tables.
#include <array>
#include <cstdint>
#include <string_view>

namespace Tamagochi {

enum class WashingPhase : std::int32_t { None = -1, Hose = 0, Soap = 1, Brush = 2, Spray = 3, Rag = 4 };

constexpr int kToolCount = 5;

/// The tool table index of a phase (None has none: -1).
constexpr int index(WashingPhase p) { return static_cast<int>(p); }

/// The tools' names as the art and the log call them, by phase.
constexpr std::array<std::string_view, kToolCount> kToolNames = {"hose", "soap", "brush", "spray", "rag"};

}  // namespace Tamagochi
