#include "games/Racing/Answers.h"

#include <algorithm>

#include "components/Draws.h"

namespace Racing {

int BoxCount(awnsers stage) {
  switch (stage) {
    case awnsers::THREE: return 3;
    case awnsers::FOUR: return 4;
    case awnsers::TWO: break;
  }
  return 2;
}

AnswerDraw DrawAnswers(int z, int count, int minValue, int maxValue) {
  AnswerDraw out;
  count = std::clamp(count, 1, kHighestAnswer + 1);
  int low = std::clamp(minValue, 0, kHighestAnswer);
  int high = std::clamp(maxValue, low, kHighestAnswer + 1);
  const auto wrongIn = [z](int lo, int hi) { return hi - lo - (z >= lo && z < hi ? 1 : 0); };
  while (wrongIn(low, high) < count - 1) {
    out.widened = true;
    if (high <= kHighestAnswer) ++high;
    else if (low > 0) --low;
    else break;  // 0 to 9 holds nine wrong answers for any sum: never reached for four boxes
  }
  out.low = low;
  out.high = high;
  std::vector<int> pool;
  for (int v = low; v < high; ++v)
    if (v != z) pool.push_back(v);
  out.values.push_back(z);
  // A partial shuffle: each wrong answer is drawn from the numbers not taken yet.
  for (int i = 0; i < count - 1 && i < static_cast<int>(pool.size()); ++i) {
    const int j = Mossbright::IntDraw(i, static_cast<int>(pool.size()));
    std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(j)]);
    out.values.push_back(pool[static_cast<std::size_t>(i)]);
  }
  return out;
}

bool IsArrayUnique(std::span<const int> arr) {
  for (std::size_t i = 0; i < arr.size(); ++i)
    for (std::size_t j = i + 1; j < arr.size(); ++j)
      if (arr[i] == arr[j]) return false;
  return true;
}

}  // namespace Racing
