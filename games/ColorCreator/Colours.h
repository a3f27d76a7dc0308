#pragma once
// The colour rules of the game. Two comparisons, and the difference matters: exact equality
// (the empty pot, a base colour, the last colour made) and CompareColors, within 0.1 in each of
// red, green and blue, alpha ignored (judging a pot against the card, finding the buckets the
// hand shows).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "games/ColorCreator/ColorMix.h"

namespace eng {
class Random;
}

namespace ColorCreator {

/// True when red, green and blue each differ by less than 0.1.
bool CompareColors(eng::Color a, eng::Color b);

/// The pouring animation of a colour id: "White", "Red", "Yellow", "Blue"; "<None>" for others.
std::string GetColorName(int id);

/// The next colour to make: a mix of two different paints, drawn among the table's mixes that
/// are not exactly `last`, each as likely as the others. When every mix is `last` (a thin table)
/// one is drawn again, with a warning; with no mix at all, none (logged).
std::optional<eng::Color> drawTarget(const std::vector<ColorMix>& rows, eng::Color last, eng::Random& random);

}  // namespace ColorCreator
