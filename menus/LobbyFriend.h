#pragma once
// One of the five friends on the title screen: a tap makes them answer, nodding ("ok") or
// chatting ("talk") in turn, with a short chirp, then they go back to breathing and blinking.
// Each starts its idle loop at its own point, so the five never blink together.
#include <string>

#include "core/seams/Sound.h"
#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

class LobbyFriend : public eng::Component, public eng::PointerHandler {
 public:
  /// Seconds into the idle loop at which this friend starts.
  float idleOffset = 0;
  SoundClip answerSound;

  /// The animation the next tap plays: "ok" and "talk" in turn.
  const std::string& nextAnswer() const;
  /// How many times the friend answered a tap.
  int answers() const { return answers_; }

  void onPointerClick(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }

 protected:
  void start() override;

 private:
  int answers_ = 0;
};
