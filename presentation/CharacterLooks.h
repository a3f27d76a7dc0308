#pragma once
// The one table of the characters' colours. Every per-character look of the game (progress
// bars, star bursts, transition tints, back buttons) reads it; refine hues here, never in copies.
// Clothes and props take main, light, dark and accent; faces and hands take skin.
#include <array>

#include "core/Characters.h"
#include "engine/core/Math.h"

struct CharacterLook {
  eng::Color main;
  eng::Color light;
  eng::Color dark;
  eng::Color accent;
  eng::Color skin;
};

inline constexpr std::array<CharacterLook, kCharacterCount> kCharacterLooks = {{
    /* Nilo  */ {eng::Color::rgb(0x2F7DE1), eng::Color::rgb(0xA9D1FF), eng::Color::rgb(0x174A8C), eng::Color::rgb(0xFFD23F),
                /* skin */ eng::Color::rgb(0xA86B47)},
    /* Brax  */ {eng::Color::rgb(0xF28C28), eng::Color::rgb(0xFFD3A6), eng::Color::rgb(0x9C4F0B), eng::Color::rgb(0x2F7DE1),
                /* skin */ eng::Color::rgb(0xF6CDAA)},
    /* Keld  */ {eng::Color::rgb(0x3BB273), eng::Color::rgb(0xB8F0CF), eng::Color::rgb(0x1D6B42), eng::Color::rgb(0xF25C54),
                /* skin */ eng::Color::rgb(0x7E4B2E)},
    /* Suvi  */ {eng::Color::rgb(0x8E5CD9), eng::Color::rgb(0xD9C6FA), eng::Color::rgb(0x4E2A8C), eng::Color::rgb(0xFFB3C7),
                /* skin */ eng::Color::rgb(0xC68A5E)},
    /* Heli  */ {eng::Color::rgb(0xF2C230), eng::Color::rgb(0xFFF0B3), eng::Color::rgb(0x9A7412), eng::Color::rgb(0xE4572E),
                /* skin */ eng::Color::rgb(0xE8B48A)},
    /* Extra */ {eng::Color::rgb(0x5C6B7A), eng::Color::rgb(0xD7DEE5), eng::Color::rgb(0x2E3A46), eng::Color::rgb(0xFFFFFF),
                /* skin */ eng::Color::rgb(0xD9A57C)},
}};

/// The look of a character.
constexpr const CharacterLook& characterLook(Characters c) { return kCharacterLooks[static_cast<std::size_t>(index(c))]; }

/// The look at a table index; an index outside 0 to 5 is logged (naming `who`) and gets the
/// neutral Extra look.
const CharacterLook& characterLook(int characterIndex, const char* who);
