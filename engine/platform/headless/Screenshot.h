#pragma once
// Writing frames of a headless run to PNG files.
#include <string>

namespace eng {

class Engine;

/// Draws the engine's current frame in software and writes it as a PNG; false when it failed.
bool saveScreenshot(Engine& engine, const std::string& path);

}  // namespace eng
