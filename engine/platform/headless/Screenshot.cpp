/*
 * Hands the path to the engine's Renderer service and returns its answer unchanged.
 */
#include "engine/platform/headless/Screenshot.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace eng {

bool saveScreenshot(Engine& engine, const std::string& path) { return engine.service<Renderer>().saveScreenshot(path); }

}  // namespace eng
