/*
 * Starts the music and greeting once, then waits for either the back key, which quits, or the play
 * control, which leaves for the menu.
 */
#include "menus/Lobby.h"

#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Presentation.h"
#include "core/seams/Rewards.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "menus/ParentalControl.h"
#include "menus/ParentsCorner.h"

void Lobby::start() {
  seams::sound().PlayBackground(BackgroundClip);
  seams::sound().PlayNarration(LocutionClip);
}

void Lobby::update() {
  if (eng::input().keyDown(eng::Key::Escape) && !ParentalControl::parentalControlOpened && !ParentsCorner::shown) {  // else theirs
    eng::log::info("####### Application quit. Bye!");
    ManagerScenes::ExitGame();
  }
}

void Lobby::PlayMenu() {
  // One way out: a second tap during the fade would start the load again.
  if (leaving_) return;
  // Nothing here resets the flag, so each Lobby instance leaves at most once.
  leaving_ = true;
  seams::rewards().StandardStars(42);
  // Without a Main instance the sound is skipped, but the scene change still goes ahead.
  if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->scorePointsSound);
  seams::presentation().GoToScene("Menu");
}
