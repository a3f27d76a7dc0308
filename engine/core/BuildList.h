#pragma once
// The build list: every scene the game can load, by name and by build index.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Scene;

/// A scene's builder creates its objects and sets every field; it is the scene's editor data.
using SceneBuilder = std::function<void(Scene&)>;

/// Who may open a scene: everyone, or only a game started in developer mode (Settings::developer).
enum class SceneAccess { Everyone, Developer };

class BuildList {
 public:
  struct Entry {
    std::string name;
    SceneBuilder build;
    SceneAccess access = SceneAccess::Everyone;
  };
  /// Puts a scene at a build index, growing the list with empty places as needed.
  void set(int index, std::string name, SceneBuilder build, SceneAccess access = SceneAccess::Everyone);
  /// Adds a scene after the last index.
  int add(std::string name, SceneBuilder build);
  /// The index of a scene by name, if the list holds it.
  std::optional<int> indexOf(std::string_view name) const;
  /// The entry at an index, or null when the place is empty or out of range.
  const Entry* at(int index) const;
  int size() const { return static_cast<int>(entries_.size()); }
  void clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace eng
