/*
 * Appends drawing to three arrays: commands that hold ranges, and the vertices and indices those
 * ranges point into. geometry() opens a new command or lengthens the last one, whose ranges end
 * where the arrays end.
 */
#include "engine/render/DrawList.h"

#include <SDL.h>

#include <cstddef>

namespace eng {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex) && offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color) &&
                  offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord),
              "a DrawVertex is handed to SDL_RenderGeometry as an SDL_Vertex");

void DrawList::clear() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
}

bool DrawList::operator==(const DrawList& other) const {
  return commands_ == other.commands_ && vertices_ == other.vertices_ && indices_ == other.indices_;
}

DrawCommand& DrawList::add(DrawCommand::Kind kind) {
  DrawCommand& c = commands_.emplace_back();
  c.kind = kind;
  return c;
}

DrawVertex* DrawList::geometry(SDL_Texture* texture, DrawBlend blend, std::uint32_t n, const int* indices,
                               std::uint32_t indexCount, bool merge) {
  DrawCommand* c = nullptr;
  if (merge && !commands_.empty()) {
    DrawCommand& last = commands_.back();
    // Only the very last command is considered, so a clip or target change in between ends the
    // merging. One without indices is left alone, as its earlier vertices would drop out once
    // indices were added.
    if (last.kind == DrawCommand::Kind::Geometry && last.texture == texture && last.blend == blend && last.indexCount > 0)
      c = &last;
  }
  if (!c) {
    c = &add(DrawCommand::Kind::Geometry);
    c->texture = texture;
    c->blend = blend;
    c->first = static_cast<std::uint32_t>(vertices_.size());
    c->index = static_cast<std::uint32_t>(indices_.size());
  }
  // For a second quad of four vertices base is 4, so its indices 0 1 2 become 4 5 6.
  const auto base = static_cast<int>(c->count);
  if (merge) {
    // merged commands are always indexed, each primitive's indices moved past the ones before
    if (indices) {
      for (std::uint32_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
      c->indexCount += indexCount;
    } else {
      for (std::uint32_t i = 0; i < n; ++i) indices_.push_back(base + static_cast<int>(i));
      c->indexCount += n;
    }
  } else if (indices) {
    for (std::uint32_t i = 0; i < indexCount; ++i) indices_.push_back(indices[i]);
    c->indexCount = indexCount;
  }
  c->count += n;
  const std::size_t at = vertices_.size();
  // Growing may move the storage, so the returned pointer holds only until the next call.
  vertices_.resize(at + n);
  return vertices_.data() + at;
}

}  // namespace eng
