#include "engine/core/Entity.h"

namespace eng {
namespace {
struct Slot {
  Entity* entity = nullptr;
  std::uint32_t gen = 1;
};
// One registry for the whole process, so a handle kept past the engine that made it still
// reads as none instead of aliasing a newer entity.
std::vector<Slot>& slots() {
  static std::vector<Slot> s;
  return s;
}
std::vector<std::uint32_t>& freeSlots() {
  static std::vector<std::uint32_t> f;
  return f;
}
}  // namespace

Entity::Entity() {
  auto& s = slots();
  auto& f = freeSlots();
  std::uint32_t slot;
  if (!f.empty()) {
    slot = f.back();
    f.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(s.size());
    s.push_back({});
  }
  s[slot].entity = this;
  id_ = {slot, s[slot].gen};
}

Entity::~Entity() {
  auto& s = slots();
  Slot& slot = s[id_.slot];
  slot.entity = nullptr;
  if (++slot.gen == 0) slot.gen = 1;
  freeSlots().push_back(id_.slot);
}

Entity* Entity::find(Id id) {
  const auto& s = slots();
  if (id.gen == 0 || id.slot >= s.size()) return nullptr;
  const Slot& slot = s[id.slot];
  return slot.gen == id.gen ? slot.entity : nullptr;
}

}  // namespace eng
