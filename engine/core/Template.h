#pragma once
// Object templates are factory functions: a template builds one object (with its children and
// components) and sets every field, as a scene builder does. instantiate() makes a copy under
// a parent in one line; the copy is named "<name>(Clone)" and awakes once it is complete.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Object;

struct Template {
  std::string name;
  std::function<void(Object&)> build;  ///< fills in the new root object
  explicit operator bool() const { return static_cast<bool>(build); }
};

/// A new copy of the template under `parent` (null: a root of the active scene), placed as the
/// template placed it.
Object& instantiate(const Template& t, Object* parent = nullptr);
/// A new copy at a world position.
Object& instantiate(const Template& t, Object* parent, Vec3 worldPosition);

}  // namespace eng
