#pragma once
// Where the game's packaged resources are: the source assets/ folder (art, maps, level data)
// and the generated assets folder of the build tree (synthesised narration, effects, music).
// QV_ASSETS and QV_GENERATED_ASSETS in the environment override both.
#include <filesystem>
#include <optional>
#include <string_view>

namespace eng::resources {

/// The source assets folder.
std::filesystem::path sourceRoot();
/// The generated assets folder of the build.
std::filesystem::path generatedRoot();
/// The first existing file or folder with this relative path, generated assets first.
std::optional<std::filesystem::path> find(std::string_view relative);
/// Reads a text resource whole; nullopt (and a log line) when it cannot be read.
std::optional<std::string> readText(std::string_view relative);

}  // namespace eng::resources
