#pragma once
// The numbers of the answer boxes: how many boxes a stage of the race shows, and a set of
// different numbers for them, the sum among them.
#include <span>
#include <vector>

namespace Racing {

/// How many answer boxes the next question uses; the track's markers raise it.
enum class awnsers { TWO = 0, THREE = 1, FOUR = 2 };

/// The number of boxes of a stage: 2, 3 or 4.
int BoxCount(awnsers stage);

/// The highest number a box shows: its dots fit two rows of five, and it has its spoken name.
inline constexpr int kHighestAnswer = 9;

/// What DrawAnswers gives: the numbers, the sum first, and the range the wrong ones came from.
struct AnswerDraw {
  std::vector<int> values;
  int low = 0, high = 0;  ///< the wrong answers were drawn from [low, high)
  bool widened = false;   ///< [minValue, maxValue) held too few of them
};

/// `count` different numbers with the sum `z` first and `count` − 1 wrong ones after it, drawn
/// without replacement from [minValue, maxValue) leaving out the sum. When that range holds too
/// few, it grows one number at a time upwards (up to kHighestAnswer), then downwards (to 0), so
/// the draw always ends and never repeats a number. Not shuffled.
AnswerDraw DrawAnswers(int z, int count, int minValue, int maxValue);

/// True when no two entries are equal.
bool IsArrayUnique(std::span<const int> arr);

}  // namespace Racing
