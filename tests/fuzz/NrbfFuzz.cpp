// libFuzzer target of the save-file reader: any input is read without harm, and whatever reads
// as a graph is written back and reads again as the same graph.
#include <cstddef>
#include <cstdint>

#include "core/ProfileFile.h"
#include "engine/io/nrbf/Reader.h"
#include "engine/io/nrbf/Writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  core::profile::decode({data, size});  // the game's own path, which knows the profile's member types
  eng::nrbf::ReadResult r = eng::nrbf::read({data, size});
  if (!r.ok()) {
    if (r.error.empty()) __builtin_trap();
    return 0;
  }
  core::profile::fromGraph(*r.graph);
  eng::nrbf::WriteResult w = eng::nrbf::write(*r.graph);
  if (!w.ok()) __builtin_trap();
  eng::nrbf::ReadResult again = eng::nrbf::read(w.bytes);
  if (!again.ok() || again.graph->objects.size() != r.graph->objects.size()) __builtin_trap();
  for (const auto& [id, o] : r.graph->objects) {
    const eng::nrbf::Object* same = again.graph->find(id);
    if (!same || !(same->body == o.body)) __builtin_trap();
  }
  return 0;
}
