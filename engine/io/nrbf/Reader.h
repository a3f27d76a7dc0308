#pragma once
// Reads an MS-NRBF stream into a Graph. Any legal encoding is accepted: back and forward
// references, strings written once and referenced later, class records reused by id, single
// and run-length nulls, library records before any record, every array record kind. Bad data
// is refused with one message naming the offset and the record; nothing is read out of bounds
// and memory stays bounded by the limits.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/io/nrbf/Graph.h"

namespace eng::nrbf {

struct ReadLimits {
  std::size_t maxElements = 1u << 20;  ///< array entries in the whole stream
  std::size_t maxObjects = 1u << 18;   ///< records that define an object
  int maxDepth = 64;                   ///< records nested inline in one another
  std::size_t maxMemory = 64u << 20;   ///< bytes the graph may take (members, entries, copied names)
};

struct ReadResult {
  std::optional<Graph> graph;
  std::string error;  ///< "offset N, RecordName: what is wrong" when graph is empty
  bool ok() const { return graph.has_value(); }
};

/// Reads one object graph; the data after its MessageEnd is ignored.
ReadResult read(std::span<const std::uint8_t> data, const ReadLimits& limits = {});

}  // namespace eng::nrbf
