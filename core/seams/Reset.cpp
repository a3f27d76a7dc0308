/*
 * Assigns a freshly constructed seam over each shared instance, which drops replaced functions and
 * their captures while references to the instances stay valid.
 */
#include "core/seams/Reset.h"

#include "core/seams/EndPopUp.h"
#include "core/seams/Presentation.h"
#include "core/seams/Profile.h"
#include "core/seams/Rewards.h"
#include "core/seams/SideMenu.h"
#include "core/seams/Sound.h"
#include "core/seams/Ui.h"

namespace seams {

void resetAll() {
  sound() = SoundSeam{};
  profile() = ProfileSeam{};
  rewards() = RewardsSeam{};
  presentation() = PresentationSeam{};
  sideMenu() = SideMenuSeam{};
  endPopUp() = EndPopUpSeam{};
  ui() = UiSeam{};
}

}  // namespace seams
