#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/Launcher.h"
#include "app/Options.h"
#include "app/ProfileCommand.h"

int main(int argc, char** argv) {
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
