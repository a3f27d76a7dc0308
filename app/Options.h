#pragma once
// The command line of quorvalen.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/MenuStyle.h"

namespace app {

struct Options {
  bool headless = false;
  std::int64_t frames = -1;  ///< stop after this many frames; -1 runs until quit
  std::string scene;         ///< first scene to go to after start-up, by name or build index
  std::optional<std::uint32_t> seed;
  std::string dataDir;
  bool developer = false;   ///< developer keys (W wins, S skips the transition) are honoured
  std::string locale;  ///< stands in for the system language when set
  std::string screenshot;    ///< write the last frame here as a PNG
  bool autoplay = false;     ///< the game plays itself through its bots, then exits
  std::int64_t monkey = -1;  ///< random pointer actions to feed, then exit; -1: none
  std::optional<MenuStyle> menu;  ///< the menu for this run; none: the parents' choice
  /// Draws through the window's accelerated renderer (the default) or in software (always
  /// the case headless).
  enum class Renderer { Gpu, Software };
  Renderer renderer = Renderer::Gpu;
  bool rendererAsked = false;  ///< --renderer was given
  bool fullscreen = false;     ///< the window starts fullscreen (as F11 does)
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  ///< one line for stderr when the command line is wrong
  bool ok() const { return error.empty(); }
};

/// Reads the arguments after the program name.
ParseResult parseOptions(const std::vector<std::string>& args);
/// The text of --help.
std::string usage();

}  // namespace app
