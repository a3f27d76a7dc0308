#pragma once
// Everything a handle can point at (objects, components, scenes) is an Entity with an id of
// slot and generation. The registry maps ids to live entities; a stale id finds nothing.
#include <cstdint>
#include <vector>

namespace eng {

struct Id {
  std::uint32_t slot = 0;
  std::uint32_t gen = 0;  ///< 0 never names a live entity
  constexpr bool operator==(const Id&) const = default;
  constexpr auto operator<=>(const Id&) const = default;
};

class Entity {
 public:
  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  /// This entity's id, valid until it is deleted.
  Id id() const { return id_; }
  /// The live entity with this id, or null.
  static Entity* find(Id id);

 private:
  Id id_;
};

}  // namespace eng
