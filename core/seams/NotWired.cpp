/*
 * Logs each distinct message a single time by remembering its text in a function-local set.
 * Resetting the seams also empties that set, so a message written before the reset is logged again
 * afterwards.
 */
#include "core/seams/NotWired.h"

#include <set>
#include <string>

#include "core/seams/EndPopUp.h"
#include "core/seams/Presentation.h"
#include "core/seams/Profile.h"
#include "core/seams/Rewards.h"
#include "core/seams/SideMenu.h"
#include "core/seams/Sound.h"
#include "core/seams/Ui.h"
#include "engine/core/Log.h"

namespace seams {
namespace {
// The transparent comparator lets contains() search with a string_view without building a
// std::string; emplace then stores an owned copy, so the caller's text may be temporary.
std::set<std::string, std::less<>>& written() {
  static std::set<std::string, std::less<>> lines;
  return lines;
}
}  // namespace

void notWired(std::string_view what) {
  if (written().contains(what)) return;
  written().emplace(what);
  eng::log::info("Not merged yet: {}", what);
}

void resetAll() {
  written().clear();
  sound() = SoundSeam{};
  profile() = ProfileSeam{};
  rewards() = RewardsSeam{};
  presentation() = PresentationSeam{};
  sideMenu() = SideMenuSeam{};
  endPopUp() = EndPopUpSeam{};
  ui() = UiSeam{};
}

}  // namespace seams
