#pragma once
// Writes a Graph as an MS-NRBF stream the way the .NET runtime's binary formatter lays it out:
// the header, each library before its first use, the root's record, then every object it
// reaches in the order first referenced (objects it does not reach follow). Strings are written inline where first referenced,
// classes as references to records that follow; a class layout seen before is reused by id.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/nrbf/Graph.h"

namespace eng::nrbf {

struct WriteResult {
  std::vector<std::uint8_t> bytes;
  std::string error;  ///< set when the graph cannot be written (a dangling reference, a bad value)
  bool ok() const { return error.empty(); }
};

/// Serializes every object of the graph, the root first.
WriteResult write(const Graph& graph);

}  // namespace eng::nrbf
