#pragma once
// Spot: a place where something turns up to be dealt with, whack-a-mole style: a leak to plug, a
// fire to put out. A spot is empty, shows the real thing, or shows a decoy that must be left
// alone and goes away by itself after a number of frames. Each game names the three states in
// its own enumeration (EMPTY, LEAK, FAKELEAK) and derives its spot component from
// Spot<that enumeration>, adding what its own spots count and play.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/routine/Waits.h"

namespace components {

template <class Status>
concept SpotStatus = requires {
  Status::EMPTY;
  Status::LEAK;
  Status::FAKELEAK;
};

template <SpotStatus Status>
class Spot : public eng::Component {
 public:
  Status state = Status::EMPTY;
  /// Frames the decoy has left.
  int hp = 0;
  /// The real thing's picture, shown in LEAK.
  eng::Ref<eng::Object> leakAnim;
  /// The decoy's picture, shown in FAKELEAK.
  eng::Ref<eng::Object> fake;

  /// True while the spot shows the real thing or the decoy.
  bool isActive() const { return state != Status::EMPTY; }
  /// Names the decoy showing now, 0 when none; every decoy shown gets a name of its own.
  std::uint64_t decoy() const { return state == Status::FAKELEAK ? decoy_ : 0; }
  /// True while the decoy named `ticket` still shows.
  bool stillDecoy(std::uint64_t ticket) const { return ticket != 0 && decoy() == ticket; }

  /// The game's way of emptying the spot, with what it counts and plays.
  virtual void SetAsEmpty() = 0;

 protected:
  /// Shows the real thing, facing the other way one time in two; false, with the warning,
  /// when the spot is not empty.
  bool ShowLeak() {
    if (!Claim()) return false;
    Mirror(leakAnim);
    state = Status::LEAK;
    Show(leakAnim, true);
    return true;
  }
  /// Shows the decoy for `life` frames, facing the other way one time in two; false, with the
  /// warning, when the spot is not empty.
  bool ShowDecoy(int life) {
    if (!Claim()) return false;
    Mirror(fake);
    state = Status::FAKELEAK;
    hp = life;
    decoy_ = ++lastDecoy_;
    Show(fake, true);
    return true;
  }
  /// Empty: neither picture shows.
  void ShowNothing() {
    state = Status::EMPTY;
    Show(fake, false);
    Show(leakAnim, false);
  }
  /// The decoy has lived its frames; by default the spot empties.
  virtual void DecoyLifeOver() { SetAsEmpty(); }
  /// Empties the spot `seconds` of game time from now if the decoy showing now still shows
  /// then. A spot that has emptied and opened again meanwhile (a fire has broken out where the
  /// decoy was) is left as it is: emptying it would wipe, and count, what the child never saw go.
  eng::RoutineHandle SetAsEmptyAfter(double seconds) { return this->startRoutine(EmptyLater(decoy(), seconds)); }

  /// The decoy's life, one frame at a time.
  void update() override {
    if (state == Status::FAKELEAK && --hp <= 0) DecoyLifeOver();
  }

 private:
  bool Claim() const {
    if (state == Status::EMPTY) return true;
    eng::log::warn("##### TRYING TO SET SPOT THAT IS NOT EMPTY!");
    return false;
  }
  static void Mirror(const eng::Ref<eng::Object>& picture) {
    eng::Object* o = picture.get();
    if (!o || eng::random().range(0, 2) != 0) return;
    eng::Vec3 s = o->transform().localScale();
    s.x = -s.x;
    o->transform().setLocalScale(s);
  }
  static void Show(const eng::Ref<eng::Object>& picture, bool on) {
    if (eng::Object* o = picture.get()) o->setActive(on);
  }
  eng::Routine EmptyLater(std::uint64_t ticket, double seconds) {
    co_await eng::waitSeconds(seconds);
    if (stillDecoy(ticket)) SetAsEmpty();
  }

  static inline std::uint64_t lastDecoy_ = 0;
  std::uint64_t decoy_ = 0;
};

/// One spot drawn uniformly among the empty ones, or null when none is empty. Drawing among
/// the empty spots only gives each the same chance as drawing any spot until an empty one comes
/// up, and it never waits on a full wall.
template <class SpotT> SpotT* PickEmptySpot(const std::vector<eng::Ref<eng::Object>>& spots) {
  std::vector<SpotT*> empty;
  for (const auto& ref : spots)
    if (eng::Object* o = ref.get())
      if (SpotT* s = o->get<SpotT>(); s && !s->isActive()) empty.push_back(s);
  if (empty.empty()) return nullptr;
  return empty[static_cast<std::size_t>(eng::random().range(0, static_cast<int>(empty.size())))];
}

}  // namespace components
