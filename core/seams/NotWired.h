#pragma once
// Calls into parts of the game that are not merged yet go through the seams in this folder.
// Until a part lands its seam does nothing visible and says so once in the log.
#include <string_view>

namespace seams {

/// Writes one info line the first time `what` is called this run.
void notWired(std::string_view what);
/// Puts every seam back to its unwired default and forgets which lines were written.
void resetAll();

}  // namespace seams
