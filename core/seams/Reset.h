#pragma once
// The root, the level, the menus and the games reach the profile, the sound manager, the
// rewards, the presentation, the side menu, the end pop-up and the user interface through the
// seams in this folder. Each default calls the real part; tests put recorders in them to see
// what was asked for.

namespace seams {

/// Puts every seam back to its default, the real part.
void resetAll();

}  // namespace seams
