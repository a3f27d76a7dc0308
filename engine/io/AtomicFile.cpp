#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng::io {
namespace {

void report(AtomicStep step, std::size_t bytes) {
  auto& probe = atomicWriteProbe();
  if (probe.onStep) probe.onStep(step, bytes);
}

std::string why(const char* what, const std::filesystem::path& p) {
  return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

}  // namespace

AtomicWriteProbe& atomicWriteProbe() {
  static AtomicWriteProbe probe;
  return probe;
}

bool isTemporaryOf(const std::filesystem::path& path, const std::filesystem::path& candidate) {
  return candidate.parent_path() == path.parent_path() &&
         candidate.filename().string().rfind(path.filename().string() + ".tmp-", 0) == 0;
}

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
  // A name of its own for every write, so two writers never share a temporary file.
  std::string name = path.string() + ".tmp-XXXXXX";
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  const std::filesystem::path tmp = name;
  if (fd < 0) {
    error = why("cannot create", tmp);
    return false;
  }
  ::fchmod(fd, 0644);
  report(AtomicStep::Opened, 0);
  const std::size_t chunk = atomicWriteProbe().chunkBytes ? atomicWriteProbe().chunkBytes : bytes.size();
  std::size_t done = 0;
  while (done < bytes.size()) {
    std::size_t n = std::min(chunk, bytes.size() - done);
    ssize_t w = ::write(fd, bytes.data() + done, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      error = why("cannot write", tmp);
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    done += std::size_t(w);
    report(AtomicStep::Wrote, done);
  }
  if (::fsync(fd) != 0) {
    error = why("cannot flush", tmp);
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  report(AtomicStep::Flushed, done);
  if (::close(fd) != 0) {
    error = why("cannot close", tmp);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    error = why("cannot rename over", path);
    ::unlink(tmp.c_str());
    return false;
  }
  report(AtomicStep::Renamed, done);
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace eng::io
