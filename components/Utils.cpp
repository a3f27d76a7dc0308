/*
 * Holds the index arrays, random vectors and hierarchy walks of Utils that need no template.
 * Randomness comes from IntDraw and FloatDraw, directly or through ShuffleArray.
 */
#include "components/Utils.h"

#include <unordered_set>

#include "engine/core/Object.h"

namespace Mossbright {

std::vector<int> Utils::ShuffledIndexArray(int length) {
  std::vector<int> out = IndexedArray(length);
  // ShuffleArray lets an index stay in its own place; Shuffle would force each one to move.
  ShuffleArray(out);
  return out;
}

std::vector<int> Utils::IndexedArray(int length) {
  // Clamped before the cast, as a negative length would turn into a huge unsigned size.
  std::vector<int> out(static_cast<std::size_t>(std::max(length, 0)));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int>(i);
  return out;
}

bool Utils::IsArrayUnique(std::span<const int> arr) {
  std::unordered_set<int> seen;
  seen.reserve(arr.size());
  // insert reports false for a value already seen, so {4, 7, 4} ends at the third element. An
  // empty array counts as unique.
  for (int v : arr)
    if (!seen.insert(v).second) return false;
  return true;
}

eng::Vec3 Utils::RandomVector3Unsigned(float range) {
  const float x = FloatDraw(0, range);
  const float y = FloatDraw(0, range);
  const float z = FloatDraw(0, range);
  return {x, y, z};
}

eng::Vec3 Utils::RandomVector3(float range, int flag) {
  if (flag == 0) {
    const float x = FloatDraw(-range, range);
    const float y = FloatDraw(-range, range);
    const float z = FloatDraw(-range, range);
    return {x, y, z};
  }
  if (flag == 1) {
    const float x = FloatDraw(-range, range);
    const float y = FloatDraw(-range, range);
    return {x, y, 0};
  }
  return {};
}

eng::Vec2 Utils::RandomVector2(int range) {
  const int x = IntDraw(0, range);
  const int y = IntDraw(0, range);
  return {static_cast<float>(x), static_cast<float>(y)};
}

bool Utils::CheckActiveHerarchy(const eng::Transform& transform) {
  // The loop ends at the object without a parent before testing it, so a root passed in directly
  // gives true.
  for (const eng::Object* o = &transform.object(); o->parent(); o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

eng::Object* Utils::GetLastActive(const eng::Object& parent) {
  // The index is unsigned, so it is tested before it is lowered: three children are visited as 2,
  // 1, 0, and a childless parent skips the loop.
  for (std::size_t i = parent.childCount(); i-- > 0;)
    if (eng::Object* c = parent.child(i); c->activeSelf()) return c;
  return nullptr;
}

void Utils::ChangeLayerRecursive(eng::Object& object, int layer) {
  object.setLayer(layer);
  for (std::size_t i = 0; i < object.childCount(); ++i) ChangeLayerRecursive(*object.child(i), layer);
}

}  // namespace Mossbright
