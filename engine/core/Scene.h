#pragma once
// Scene: a named set of root objects, built by a C++ function of the build list.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"

namespace eng {

class Object;

class Scene final : public Entity {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene() override;

  const std::string& name() const { return name_; }
  /// Position in the build list, or -1 for scenes made in code.
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  std::size_t rootCount() const { return roots_.size(); }
  std::vector<Object*> rootObjects() const;
  /// A root object by name, or an object by path from a root ("Canvas/Panel").
  Object* find(std::string_view path) const;

 private:
  friend class Object;
  friend class SceneManager;
  friend class Lifecycle;
  std::string name_;
  int buildIndex_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace eng
