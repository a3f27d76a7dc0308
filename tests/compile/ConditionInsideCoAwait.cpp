// Must not compile: a condition written inside co_await that captures a string (g++ 12 would
// destroy the lambda twice). The test command checks that the compiler refuses it with the
// engine's message; the same condition named first compiles.
#include <string>

#include "engine/routine/Waits.h"

eng::Routine named(std::string word) {
  auto said = [word] { return !word.empty(); };
  co_await eng::waitUntil(said);
}

eng::Routine inPlace(std::string word) {
  co_await eng::waitUntil([word] { return !word.empty(); });
}
