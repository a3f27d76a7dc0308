#pragma once
// Monkey: a reliability test that plays like a careless child. Each action is a press, a drag
// (a few moves while held) and a release, or a quick tap, at random screen points, or a press of
// one of the keys it was given, pushed into the same Input queue a finger and a keyboard use.
// Its random source is its own, seeded, so the game's draws are left as they would be.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Keys.h"

namespace eng {

class Monkey : public Service {
 public:
  explicit Monkey(Engine& engine);
  ~Monkey() override;

  /// Starts feeding `actions` actions, one step a frame. With `keys`, one action in five is a
  /// press and release of one of them (picked at random); without, every action is a pointer's.
  void start(std::int64_t actions, std::uint32_t seed, std::vector<Key> keys = {});

  /// Where a run stands, so it can go on in a new engine (the game was quit and started again).
  struct Progress {
    std::mt19937 rng;
    std::int64_t remaining = 0, done = 0;
    std::vector<Key> keys;
    std::vector<std::int64_t> keyPresses;
  };
  Progress progress() const { return {rng_, remaining_, done_, keys_, keyPresses_}; }
  /// Goes on from `p`: the same actions a run that was never quit would have fed next.
  void resume(const Progress& p);
  /// Feeds no new action; a press still held is released on the next frame.
  void stop() { remaining_ = held_ ? 1 : 0; movesLeft_ = 0; }
  /// True once every action has been fed and its release has reached the game.
  bool done() const { return remaining_ <= 0 && !held_ && settled_; }
  /// Actions fed so far.
  std::int64_t actionsDone() const { return done_; }
  /// How many times each key was pressed, in the order of the keys given to start().
  const std::vector<std::int64_t>& keyPresses() const { return keyPresses_; }
  const std::vector<Key>& keys() const { return keys_; }

 private:
  void step();
  Vec2 randomPoint();

  Engine& engine_;
  std::mt19937 rng_;
  std::int64_t remaining_ = 0, done_ = 0;
  std::vector<Key> keys_;
  std::vector<std::int64_t> keyPresses_;
  bool held_ = false;
  bool settled_ = true;  // the last events pushed have been applied by a frame
  int movesLeft_ = 0;
  Vec2 at_{};
};

}  // namespace eng
