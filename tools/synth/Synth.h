#pragma once
#include <vector>

#include "tools/synth/Recipe.h"

namespace qv::tools {

/// Renders a recipe to mono samples at its rate, levelled to its peak. The same recipe always
/// gives the same samples (the noise is seeded), so rebuilding changes no file.
std::vector<float> render(const Recipe& recipe);

}  // namespace qv::tools
