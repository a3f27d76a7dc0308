// qv_narration_check DIR CODE... [--stamp FILE]
// Fails, naming clip and language, when a language file is broken or misses a clip of another.
// DIR/scopes.txt, when there is one, names the clips that only some languages speak.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/narration/NarrationCheck.h"

// Returns 0 when the set is complete, 1 for faults or an unwritable stamp, and 2 for wrong usage.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string stamp;
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--stamp") {
      stamp = args[i + 1];
      // The option and its value are taken out so that only the folder and the codes remain: DIR
      // en de --stamp f has i at 3 and leaves DIR en de.
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      break;
    }
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: qv_narration_check DIR CODE... [--stamp FILE]\n");
    return 2;
  }
  const std::filesystem::path dir(args[0]);
  std::vector<qv::tools::NarrationFile> languages;
  // A file that cannot be read still gives an entry carrying its error, so the other languages are
  // checked too.
  for (std::size_t i = 1; i < args.size(); ++i)
    languages.push_back(qv::tools::readNarration(dir / (args[i] + ".txt"), args[i]));

  std::vector<std::string> scopeErrors;
  std::vector<qv::tools::ClipScope> scopes;
  // Without the file scopes stays empty, and each clip is then due in every language.
  if (std::ifstream in(dir / "scopes.txt"); in) {
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    scopes = qv::tools::parseScopes(text, (dir / "scopes.txt").string(), scopeErrors);
  }
  auto errors = qv::tools::checkNarrationSets(languages, scopes);
  // Scope faults go first, because a rejected rule no longer limits its clips and can itself cause
  // the "missing" messages after it.
  errors.insert(errors.begin(), scopeErrors.begin(), scopeErrors.end());
  for (const auto& e : errors) std::fprintf(stderr, "narration check: %s\n", e.c_str());
  if (!errors.empty()) {
    std::fprintf(stderr, "narration check: %zu fault(s) in %s\n", errors.size(), dir.string().c_str());
    return 1;
  }
  // Reached only without faults, so a failed check leaves an earlier stamp as it was.
  if (!stamp.empty()) {
    std::ofstream out(stamp, std::ios::trunc);
    // The usage test guarantees at least one language, so front() exists. The count is that of the
    // first language; scoped clips can make the others differ.
    out << languages.front().clips.size() << " clips in " << languages.size() << " languages\n";
    if (!out) {
      std::fprintf(stderr, "narration check: cannot write %s\n", stamp.c_str());
      return 1;
    }
  }
  std::printf("narration check: %zu clips in %zu languages\n", languages.front().clips.size(), languages.size());
  return 0;
}
