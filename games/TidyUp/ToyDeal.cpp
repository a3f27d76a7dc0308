#include "games/TidyUp/ToyDeal.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace TidyUp {
namespace {

/// Every order of the list equally likely, from the engine's seeded source.
template <class T> void shuffle(std::vector<T>& list, eng::Random& random) {
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(random.range(0, i + 1))]);
}

/// Up to `wanted` toys of one kind, each in a place of its own.
void dealKind(const RoomFile& room, bool bucket, int wanted, eng::Random& random, std::vector<DealtToy>& out) {
  std::vector<ToyKind> toys = room.toysOf(bucket);
  std::vector<eng::Vec2> places = bucket ? room.bucketPlaces : room.shelfPlaces;
  const int n = std::min({wanted, static_cast<int>(toys.size()), static_cast<int>(places.size())});
  if (n < wanted)
    eng::log::warn("Tidy up: {} {} toys were asked for, but the room has {} such toys and {} places; the play has {}", wanted,
                   bucket ? "bucket" : "shelf", toys.size(), places.size(), n);
  shuffle(toys, random);
  shuffle(places, random);
  for (int i = 0; i < n; ++i) out.push_back({toys[static_cast<std::size_t>(i)], places[static_cast<std::size_t>(i)], {}});
}

}  // namespace

std::vector<DealtToy> dealToys(const RoomFile& room, eng::Random& random) {
  std::vector<DealtToy> out;
  if (!room.playable()) return out;
  dealKind(room, false, room.tuning.shelfToys, random, out);
  dealKind(room, true, room.tuning.bucketToys, random, out);

  // Spots in a random order; a spot beside one taken already waits, and is used only when the
  // floor has no free spot left, so the draw never runs out.
  std::vector<eng::Vec2> spots = room.floorSpots;
  shuffle(spots, random);
  std::vector<eng::Vec2> chosen, waiting;
  for (const eng::Vec2& s : spots) {
    const bool crowded = std::any_of(chosen.begin(), chosen.end(), [&](eng::Vec2 c) { return eng::Vec2::distance(c, s) < kSpotSpacing; });
    (crowded ? waiting : chosen).push_back(s);
    if (chosen.size() == out.size()) break;
  }
  for (const eng::Vec2& s : waiting) {
    if (chosen.size() >= out.size()) break;
    chosen.push_back(s);
  }
  if (chosen.size() < out.size()) {
    eng::log::warn("Tidy up: the floor has {} spots for {} toys; the play has {}", chosen.size(), out.size(), chosen.size());
    out.resize(chosen.size());
  }
  for (std::size_t i = 0; i < out.size(); ++i) out[i].lying = chosen[i];
  return out;
}

}  // namespace TidyUp
