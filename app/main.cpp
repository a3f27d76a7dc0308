#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/Launcher.h"
#include "app/Options.h"
#include "app/ProfileCommand.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

/// Pixel buffers (rasterised sprites, labels, the driver's textures) go straight back to the
/// system when freed. glibc would otherwise raise its threshold to the largest block freed so
/// far and keep later ones of that size in the heap, where they stay resident long after.
void keepBigBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  keepBigBlocksOutOfTheHeap();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "profile")
    return app::profileCommand(std::vector<std::string>(args.begin() + 1, args.end()), std::cout, std::cerr);
  app::ParseResult parsed = app::parseOptions(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "quorvalen: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::usage().c_str(), stdout);
    return 0;
  }
  return app::launch(parsed.options);
}
