/*
 * A scene owns its root objects and resolves the first name of a path among them, leaving the rest
 * to Object::find().
 */
#include "engine/core/Scene.h"

#include "engine/core/Object.h"

namespace eng {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
// Defined here because deleting the roots needs the complete Object type, which the header just
// declares.
Scene::~Scene() = default;

std::vector<Object*> Scene::rootObjects() const {
  std::vector<Object*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

Object* Scene::find(std::string_view path) const {
  std::string_view head = path.substr(0, path.find('/'));
  std::string_view rest = head.size() < path.size() ? path.substr(head.size() + 1) : std::string_view{};
  for (const auto& r : roots_) {
    if (r->name() != head) continue;
    if (rest.empty()) return r.get();
    if (Object* o = r->find(rest)) return o;
  }
  return nullptr;
}

}  // namespace eng
