#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

std::filesystem::path temporaryPathFor(const std::filesystem::path& path) {
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  return tmp;
}

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
  const std::filesystem::path tmp = temporaryPathFor(path);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = why("cannot create", tmp);
    return false;
  }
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
