#pragma once
// The character sheet, a developer scene ("Cast", opened with --dev): the five characters side
// by side on a soft background, each with its name, its palette from the one colour table and
// its portrait, each playing its animations in turn.
#include <array>
#include <string_view>

#include "core/Characters.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace Cast {

/// Builds the scene's objects.
void buildScene(eng::Scene& scene);

/// Where a column's character stands: the world x of its feet (the sheet's columns, left to right).
float standX(int column);
/// The world y of the ground every character stands on.
inline constexpr float kGroundY = -0.05f;

struct Member {
  Characters who;
  std::string_view name;    ///< as shown under the character
  std::string_view folder;  ///< its rig and pictures under assets/art/cast/
};
/// The five, left to right.
inline constexpr std::array<Member, 5> kMembers = {{{Characters::Nilo, "Nilo", "nilo"},
                                                    {Characters::Brax, "Brax", "brax"},
                                                    {Characters::Keld, "Keld", "keld"},
                                                    {Characters::Suvi, "Suvi", "suvi"},
                                                    {Characters::Heli, "Heli", "heli"}}};

}  // namespace Cast
