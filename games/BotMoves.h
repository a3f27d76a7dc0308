#pragma once
// The finger moves every game's bot makes, the way a child's finger makes them, and the lines
// with which a bot claims and ends a run of its scene. A bot composes these; what it presses and
// when stays in the bot.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

class Level;

namespace eng {
class Object;
}

namespace game {

/// A world point as the finger sees it: through the main camera, or as it is without one.
eng::Vec2 toScreen(eng::Vec2 world);

/// Press at a screen point, lift on the next frame, and let one more frame pass so the tap is
/// dispatched before the bot looks again.
eng::Routine tap(eng::Vec2 screen);
/// The same at the object's touch point; nothing happens when it is not on screen.
eng::Routine tap(const eng::Object* o);
/// Press and lift at once on the object's touch point, to be dispatched next frame; false (and
/// nothing pressed) when it is not on screen.
bool tapNow(const eng::Object* o);
/// tapNow, for a button only: false for an object that is not one.
bool tapButtonNow(const eng::Object* o);

/// Press at `from` and glide to `to` over `seconds` of game time, one move a frame, ending with
/// the finger resting on `to`, still down.
eng::Routine glide(eng::Vec2 from, eng::Vec2 to, float seconds);
/// A whole drag: the glide, the finger held still on `to` for `holdFrames`, the lift, and
/// `afterFrames` more frames for the drop to be judged.
eng::Routine drag(eng::Vec2 from, eng::Vec2 to, float seconds, int holdFrames = 1, int afterFrames = 1);
/// A drag in `steps` even moves, one a frame, lifted on the last; then `afterFrames` frames.
eng::Routine dragInSteps(eng::Vec2 from, eng::Vec2 to, int steps, int afterFrames = 1);

/// What a child does on the transition screen `level` shows now: waits until the play button
/// has grown, taps it, and waits until the game shows. A button that is not on screen is pressed
/// directly, with a log line under the bot's name `who`.
eng::Routine pressTransitionPlay(Level& level, std::string who);
/// The same from a level's start: its first frame decides whether there is a transition; when
/// there is none, nothing happens.
eng::Routine playThroughTransition(Level& level, std::string who);

/// A bot that plays its scene alone claims the run under its name; in the story the driver owns
/// the run and nothing is claimed.
void claimRun(bool runsTheScene, std::string who);
/// Ends a bot's play. Alone, the run finishes through game::BotRun, which logs it and quits; in
/// the story the outcome is logged under the bot's name and the story goes on.
void finishRun(bool runsTheScene, std::string_view who, bool won, const std::string& why);

}  // namespace game
