#pragma once
// Keys the game reads, independent of the platform's key codes.
#include <cstdint>

namespace eng {

enum class Key : std::uint8_t {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Escape,  ///< also the device's back key
  Space, Return, Backspace, Tab,
  Left, Right, Up, Down,
  LeftCtrl, RightCtrl, LeftShift, RightShift,
  F11,
  Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

}  // namespace eng
