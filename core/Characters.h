#pragma once
// The five characters who lead the games, and the neutral look of menus and closing scenes.
// Every per-character table has kCharacterCount entries indexed by this value.
#include <cstdint>

enum class Characters : std::int32_t { Nilo = 0, Brax = 1, Keld = 2, Suvi = 3, Heli = 4, Extra = 5 };

inline constexpr int kCharacterCount = 6;

/// The index of a character into a per-character table.
constexpr int index(Characters c) { return static_cast<int>(c); }
