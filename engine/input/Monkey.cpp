/*
 * Plays random taps, holds, drags and key presses into the input queue, one step per LateUpdate. A
 * hold or drag spans several steps, and an action is counted only when it is finished. The random
 * draws come from one generator, so their order decides whether a seed repeats the same run.
 */
#include "engine/input/Monkey.h"

#include <algorithm>

namespace eng {

Monkey::Monkey(Engine& engine) : engine_(engine) {
  engine.stage(Stage::LateUpdate).subscribe(this, [this] { step(); });
}

Monkey::~Monkey() { engine_.stage(Stage::LateUpdate).unsubscribe(this); }

void Monkey::start(std::int64_t actions, std::uint32_t seed, std::vector<Key> keys) {
  rng_.seed(seed);
  remaining_ = std::max<std::int64_t>(0, actions);
  done_ = 0;
  keys_ = std::move(keys);
  keyPresses_.assign(keys_.size(), 0);
  settled_ = remaining_ == 0 && !held_;
}

// The generator's state comes back with the counters, so the draws go on from where the progress
// was taken. No press is carried over; the run continues with a new action.
void Monkey::resume(const Progress& p) {
  rng_ = p.rng;
  remaining_ = p.remaining;
  done_ = p.done;
  keys_ = p.keys;
  keyPresses_ = p.keyPresses;
  held_ = false;
  movesLeft_ = 0;
  settled_ = remaining_ <= 0;
}

Vec2 Monkey::randomPoint() {
  const ScreenSize s = engine_.platform().screenSize();
  std::uniform_real_distribution<float> x(0, static_cast<float>(s.width - 1)), y(0, static_cast<float>(s.height - 1));
  return {x(rng_), y(rng_)};
}

void Monkey::step() {
  Input& in = engine_.input();
  settled_ = true;  // what was pushed last frame has been applied by now
  if (held_) {
    // With movesLeft_ at 3, the next three steps move and the fourth releases; at 0 the next step
    // releases.
    if (movesLeft_-- > 0) {
      std::uniform_real_distribution<float> d(-60, 60);
      const ScreenSize s = engine_.platform().screenSize();
      at_ = {std::clamp(at_.x + d(rng_), 0.f, s.width - 1.f), std::clamp(at_.y + d(rng_), 0.f, s.height - 1.f)};
      in.move(at_);
    } else {
      in.release(at_);
      settled_ = false;
      held_ = false;
      ++done_;
      --remaining_;
    }
    return;
  }
  if (remaining_ <= 0) return;
  at_ = randomPoint();
  // Kind 4 needs a key to choose, so it can be drawn only when keys_ is not empty. Kinds 2 and 3
  // both fall to the drag, making it twice as likely as each other action.
  std::uniform_int_distribution<int> kind(0, keys_.empty() ? 3 : 4);
  switch (kind(rng_)) {
    case 0:  // a quick tap: press and release in the same frame
      in.press(at_);
      in.release(at_);
      settled_ = false;
      ++done_;
      --remaining_;
      break;
    case 1:  // a press held still for a moment
      in.press(at_);
      held_ = true;
      movesLeft_ = 0;
      break;
    case 4: {  // a key pressed and let go
      std::uniform_int_distribution<std::size_t> which(0, keys_.size() - 1);
      const std::size_t k = which(rng_);
      in.tapKey(keys_[k]);
      ++keyPresses_[k];
      settled_ = false;
      ++done_;
      --remaining_;
      break;
    }
    default: {  // a drag of a few moves
      in.press(at_);
      held_ = true;
      std::uniform_int_distribution<int> moves(1, 12);
      movesLeft_ = moves(rng_);
      break;
    }
  }
}

}  // namespace eng
