#pragma once
// Static helpers shared by every game and menu: timed calls, shuffles, small array tools,
// random vectors and scene-hierarchy queries. Nothing here keeps state between calls.
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "components/Draws.h"
#include "components/Routines.h"
#include "components/SheetSprite.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace eng {
class Camera;
class Object;
class RectTransform;
class Texture;
class Transform;
}  // namespace eng

namespace Mossbright {

class Utils {
 public:
  using FloatMethod = Routines::FloatMethod;

  // ---- timed routines (start them with startRoutine on the component they belong to) ----

  /// Waits `wait` seconds of real time, then calls `a` once.
  static eng::Routine ActionRoutine(float wait, std::function<void()> a) { return Routines::Do(wait, std::move(a)); }
  /// The progress loop of Routines::DoWhile.
  static eng::Routine ActionLoopRoutine(float duration, FloatMethod method) {
    return Routines::DoWhile(duration, std::move(method));
  }

  // ---- shuffles ----

  /// Shuffles in place so that every element leaves its position (one single cycle);
  /// 0 or 1 elements are left as they are.
  template <std::ranges::random_access_range R> static void Shuffle(R&& list) {
    const int n = static_cast<int>(std::ranges::size(list));
    auto first = std::ranges::begin(list);
    for (int i = n - 1; i >= 1; --i) {
      const int j = IntDraw(0, i);  // j < i: never the element itself
      std::ranges::iter_swap(first + j, first + i);
    }
  }
  /// Shuffles in place with every order equally likely.
  template <std::ranges::random_access_range R> static void ShuffleArray(R&& arr) {
    const int n = static_cast<int>(std::ranges::size(arr));
    auto first = std::ranges::begin(arr);
    for (int i = n - 1; i >= 1; --i) {
      const int j = IntDraw(0, i + 1);
      std::ranges::iter_swap(first + j, first + i);
    }
  }
  /// One and the same uniform shuffle applied to both arrays, so pairs stay aligned. `arr2`
  /// must be at least as long as `arr1`; when it is not, both are left untouched and logged.
  template <std::ranges::random_access_range R1, std::ranges::random_access_range R2>
  static void ShuffleArray2(R1&& arr1, R2&& arr2) {
    const int n = static_cast<int>(std::ranges::size(arr1));
    if (static_cast<int>(std::ranges::size(arr2)) < n) {
      eng::log::error("Utils.ShuffleArray2: the second array ({} elements) is shorter than the first ({}); nothing shuffled",
                      std::ranges::size(arr2), n);
      return;
    }
    auto a = std::ranges::begin(arr1);
    auto b = std::ranges::begin(arr2);
    for (int i = n - 1; i >= 1; --i) {
      const int j = IntDraw(0, i + 1);
      std::ranges::iter_swap(a + j, a + i);
      std::ranges::iter_swap(b + j, b + i);
    }
  }

  // ---- building arrays ----

  /// 0 to length − 1 in random order.
  static std::vector<int> ShuffledIndexArray(int length);
  /// 0 to length − 1 in order (empty for a negative length).
  static std::vector<int> IndexedArray(int length);
  /// `length` copies of `value` (empty for a negative length).
  template <class T> static std::vector<T> PopulatedArray(int length, const T& value) {
    return std::vector<T>(static_cast<std::size_t>(std::max(length, 0)), value);
  }
  /// `length` copies of a colour.
  static std::vector<eng::Color> ColoredArray(eng::Color color, int length) { return PopulatedArray(length, color); }

  // ---- queries ----

  /// True if some element equals `item`.
  template <std::ranges::input_range R, class T> static bool Contains(const R& arr, const T& item) {
    return ContainsInt(arr, item) >= 0;
  }
  /// Index of the first element equal to `item`, or −1.
  template <std::ranges::input_range R, class T> static int ContainsInt(const R& arr, const T& item) {
    int i = 0;
    for (const auto& e : arr) {
      if (e == item) return i;
      ++i;
    }
    return -1;
  }
  /// True if no two positions hold equal values.
  static bool IsArrayUnique(std::span<const int> arr);
  /// A new two-dimensional array of the same size and contents.
  static std::vector<std::vector<int>> CopyArray2D(const std::vector<std::vector<int>>& m) { return m; }

  // ---- log dumps ----

  /// Writes the elements to the log on one line, each preceded by one space.
  template <std::ranges::input_range R> static void printArray(const R& l) { eng::log::info("{}", line(l)); }
  template <std::ranges::input_range R> static void printList(const R& l) { printArray(l); }
  /// Each row as its elements each preceded by one space, every row ended by a line break;
  /// also written to the log.
  template <class T> static std::string Stringify(const std::vector<std::vector<T>>& l) {
    std::string text;
    for (const auto& row : l) text += line(row) + "\n";
    eng::log::info("{}", text);
    return text;
  }

  // ---- random vectors ----

  /// (x, y, z), each drawn from 0 to `range`, both ends included.
  static eng::Vec3 RandomVector3Unsigned(float range);
  /// flag 0: (x, y, z) each from −range to range; flag 1: (x, y, 0); any other flag: zero.
  static eng::Vec3 RandomVector3(float range, int flag);
  /// (x, y), each a whole number drawn from 0 up to but excluding `range`.
  static eng::Vec2 RandomVector2(int range);

  // ---- scene hierarchy ----

  /// Walks up from the object: false as soon as an object that has a parent is inactive; true
  /// on reaching the root, whose own state is not looked at.
  static bool CheckActiveHerarchy(const eng::Transform& transform);
  /// The child with the highest index that is itself switched on, or null.
  static eng::Object* GetLastActive(const eng::Object& parent);
  /// Sets the drawing layer of the object and of all its descendants.
  static void ChangeLayerRecursive(eng::Object& object, int layer);

  // ---- graphics ----

  /// A new texture of the sprite's rectangle size (rounded to whole pixels) holding a copy of
  /// the sheet's pixels in that rectangle; what lies outside the sheet stays clear. Null, and
  /// logged, without a sheet or for a rectangle under one pixel.
  static std::shared_ptr<eng::Texture> GetSubtexture(const SheetSprite& sprite);
  /// The centre of a user-interface rectangle as a world point seen by the main camera
  /// (or by `camera` when given); (0, 0) and logged without a camera.
  static eng::Vec2 UI2world(const eng::RectTransform& rt, const eng::Camera* camera = nullptr);

 private:
  template <std::ranges::input_range R> static std::string line(const R& l) {
    std::string text;
    for (const auto& e : l) text += fmt::format(" {}", e);
    return text;
  }
};

}  // namespace Mossbright
