/*
 * Stores scenes in a vector whose position is the build index; an entry without a builder is an
 * empty place, which both lookups treat as absent.
 */
#include "engine/core/BuildList.h"

namespace eng {

void BuildList::set(int index, std::string name, SceneBuilder build, SceneAccess access) {
  if (index < 0) return;
  // Setting index 5 in a list of 2 grows it to 6 and leaves 2 to 4 empty.
  if (static_cast<std::size_t>(index) >= entries_.size()) entries_.resize(static_cast<std::size_t>(index) + 1);
  entries_[static_cast<std::size_t>(index)] = {std::move(name), std::move(build), access};
}

int BuildList::add(std::string name, SceneBuilder build) {
  entries_.push_back({std::move(name), std::move(build)});
  return size() - 1;
}

// When names repeat, the lowest index wins.
std::optional<int> BuildList::indexOf(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].build && entries_[i].name == name) return static_cast<int>(i);
  return std::nullopt;
}

const BuildList::Entry* BuildList::at(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return nullptr;
  const Entry& e = entries_[static_cast<std::size_t>(index)];
  return e.build ? &e : nullptr;
}

}  // namespace eng
