#pragma once
// Reads an MS-NRBF stream into a Graph. Any legal encoding is accepted: back and forward
// references, strings written once and referenced later, class records reused by id, single
// and run-length nulls, library records before any record, every array record kind, and class
// records without member types (the .NET formatter set to write types only when needed), whose
// members' types come from what the caller knows of the class. Bad data is refused with one
// message naming the offset and the record; nothing is read out of bounds and memory stays
// bounded by the limits.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/nrbf/Graph.h"

namespace eng::nrbf {

struct ReadLimits {
  std::size_t maxElements = 1u << 20;  ///< array entries in the whole stream
  std::size_t maxObjects = 1u << 18;   ///< records that define an object
  int maxDepth = 64;                   ///< records nested inline in one another
  /// Bytes the reader may allocate for a stream: the graph and its own tables (class layouts,
  /// libraries, pending references). Each allocation is charged before it is made.
  std::size_t maxMemory = 64u << 20;
};

/// The bound on memory: whatever the data (a file at the profile's 16 MiB cap included), a
/// read allocates at most `maxMemory + kReadOverhead` bytes at its peak; data that would need
/// more is refused before the allocation that would pass the budget.
inline constexpr std::size_t kReadOverhead = 64u << 10;

/// What the caller knows of a class whose records carry no member types: the declared type of
/// one of its members by class and member name, or nothing. Such records write primitive
/// members raw, so those can be read only with this knowledge; members it does not know are
/// read as records, which say what they are.
using MemberTypeOf = std::function<std::optional<MemberType>(std::string_view className, std::string_view member)>;

struct ReadResult {
  std::optional<Graph> graph;
  std::string error;  ///< "offset N, RecordName: what is wrong" when graph is empty
  bool ok() const { return graph.has_value(); }
};

/// Reads one object graph; the data after its MessageEnd is ignored.
ReadResult read(std::span<const std::uint8_t> data, const ReadLimits& limits = {}, const MemberTypeOf& known = {});

}  // namespace eng::nrbf
