/*
 * A relative name is looked up under two roots, and readText() loads the match. The roots are
 * worked out again on each call, from the environment or else from paths fixed at compile time.
 */
#include "engine/io/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

#ifndef QV_SOURCE_DIR
#define QV_SOURCE_DIR "."
#endif
#ifndef QV_GENERATED_DIR
#define QV_GENERATED_DIR "generated"
#endif

namespace eng::resources {
namespace {
std::filesystem::path fromEnv(const char* name, const char* fallback) {
  // A variable set to nothing counts as unset.
  const char* v = std::getenv(name);
  return std::filesystem::path(v && *v ? v : fallback);
}
}  // namespace

std::filesystem::path sourceRoot() { return fromEnv("QV_ASSETS", QV_SOURCE_DIR "/assets"); }
std::filesystem::path generatedRoot() { return fromEnv("QV_GENERATED_ASSETS", QV_GENERATED_DIR); }

std::optional<std::filesystem::path> find(std::string_view relative) {
  std::filesystem::path rel(relative);
  // Normalised first, so "a/../../b" becomes "../b" and is refused, while "a/../b" is just "b".
  if (rel.is_absolute() || rel.lexically_normal().string().rfind("..", 0) == 0) {
    log::error("Resource path '{}' leaves the resource folders", relative);
    return std::nullopt;
  }
  std::error_code ec;
  for (const auto& root : {generatedRoot(), sourceRoot()}) {
    // With ec, a root that cannot be examined counts as a miss instead of throwing.
    auto p = root / rel;
    if (std::filesystem::exists(p, ec)) return p;
  }
  return std::nullopt;
}

std::optional<std::string> readText(std::string_view relative) {
  auto path = find(relative);
  if (!path) {
    // find() says nothing about a name that is merely absent, so it is logged here.
    log::error("Text resource '{}' not found", relative);
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    log::error("Text resource '{}' cannot be read", path->string());
    return std::nullopt;
  }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace eng::resources
