#pragma once
// Builds the engine for the options given, registers the game's scenes and runs it.
#include "app/Options.h"

namespace app {

/// Runs the game; returns the process exit code.
int launch(const Options& options);

}  // namespace app
