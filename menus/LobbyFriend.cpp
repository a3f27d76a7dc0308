#include "menus/LobbyFriend.h"

#include <array>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"

namespace {
const std::array<std::string, 2> kAnswers = {"ok", "talk"};
}

void LobbyFriend::start() {
  auto* rig = get<eng::SkeletonAnimation>();
  if (!rig || !rig->setAnimation(0, "idle", true)) return;
  rig->state().update(idleOffset);
}

const std::string& LobbyFriend::nextAnswer() const { return kAnswers[static_cast<std::size_t>(answers_) % kAnswers.size()]; }

void LobbyFriend::onPointerClick(const eng::PointerEventData&) {
  auto* rig = get<eng::SkeletonAnimation>();
  if (!rig) return;
  // A tap during an answer starts the other answer at once: a child who taps again is heard.
  if (rig->setAnimation(0, nextAnswer(), false)) rig->addAnimation(0, "idle", true);
  ++answers_;
  seams::sound().PlayEffect(answerSound);
}
