#pragma once
// Shared by the game fixtures: the game's static state put back as a fresh run has it, an
// in-memory profile, and the log of calls their recorders on the seams write.
#include <algorithm>
#include <string>
#include <vector>

#include "core/Characters.h"
#include "core/Level.h"
#include "core/seams/Profile.h"
#include "core/seams/Reset.h"
#include "menus/SubMenuButton.h"
#include "menus/SubMenuCreator.h"
#include "presentation/GameTransition.h"
#include "presentation/Parallax.h"

namespace test {

/// The seams on the real parts, no game mode, the sub-menu on its first chapter and pressable,
/// the neutral transition look, and the scenery layers moving at their own speeds.
inline void resetGameStatics() {
  seams::resetAll();
  Level::gameMode = false;
  Level::gameModeID = -1;
  SubMenuCreator::index = 0;
  SubMenuCreator::buttonIndex = 0;
  SubMenuButton::canRaycast = true;
  GameTransition::characters = Characters::Extra;
  Parallax::isMoving = true;
  Parallax::speedScale = 1;
}

/// Drops every handler of the nine level events.
inline void clearLevelEvents() {
  for (Level::LevelEvent* e : {&Level::OnTransition, &Level::OnStart, &Level::OnEnd, &Level::OnNext, &Level::OnRestart,
                               &Level::OnScore, &Level::OnCongrats, &Level::OnAnswerGood, &Level::OnAnswerWrong})
    e->clear();
}

/// Points the profile's seam at an in-memory record: loads give `profile`, saves count in
/// `saves`, and wins are kept as "scene:score" lines.
inline void recordProfile(User& profile, int& saves, std::vector<std::string>& wins) {
  auto& p = seams::profile();
  p.DataLoad = [&profile] { return &profile; };
  p.DataSave = [&saves] { ++saves; };
  p.ScoreLevel = [&wins](int s, const std::string& scene) { wins.push_back(scene + ":" + std::to_string(s)); };
}

/// The calls the recorders saw, in order, as "kind:name" lines.
class CallLog {
 public:
  std::vector<std::string> callLog;

  /// Calls that start with the prefix, in order.
  std::vector<std::string> calls(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : callLog)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
  int count(const std::string& call) const { return static_cast<int>(std::count(callLog.begin(), callLog.end(), call)); }
};

}  // namespace test
