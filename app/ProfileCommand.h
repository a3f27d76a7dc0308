#pragma once
// quorvalen profile show [--json] [--data-dir DIR] [FILE]: prints a saved profile.
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

/// Runs the profile subcommand with the arguments after "profile"; returns the exit code.
int profileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
