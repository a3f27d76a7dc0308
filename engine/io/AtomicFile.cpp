/*
 * A write runs through fixed steps: resolve links, refuse anything but a regular file, fill a
 * temporary file, fsync, close, rename, flush the folder. The data must be flushed before the
 * rename, or a power cut could leave the new name on missing contents. A failure up to the rename
 * removes the temporary file and leaves written false; one after it leaves written true and
 * durable false. One process-wide probe hears of the steps and can change the chunk size or
 * replace the folder flush.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace eng::io {
namespace {

void report(AtomicStep step, std::size_t bytes) {
  auto& probe = atomicWriteProbe();
  if (probe.onStep) probe.onStep(step, bytes);
}

// Reads errno, so it must be called before any close() or unlink() that could overwrite it.
std::string why(const char* what, const std::filesystem::path& p) {
  return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

// Flushes the folder's entries (the rename) to the disk; false with the reason when it cannot.
bool flushFolder(const std::filesystem::path& folder, std::string& error) {
  if (auto& probe = atomicWriteProbe(); probe.flushFolder) {
    if (probe.flushFolder(folder)) return true;
    error = "cannot flush the folder " + folder.string();
    return false;
  }
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) {
    error = why("cannot open the folder", folder);
    return false;
  }
  const bool ok = ::fsync(dir) == 0;
  if (!ok) error = why("cannot flush the folder", folder);
  ::close(dir);
  return ok;
}

}  // namespace

AtomicWriteProbe& atomicWriteProbe() {
  static AtomicWriteProbe probe;
  return probe;
}

// A prefix test: for "save.dat", "save.dat.tmp-a1B2c3" matches. Folders are compared as spelled,
// and the temporary file lies beside the final target, so a linked path should go through
// finalTarget() first.
bool isTemporaryOf(const std::filesystem::path& path, const std::filesystem::path& candidate) {
  return candidate.parent_path() == path.parent_path() &&
         candidate.filename().string().rfind(path.filename().string() + ".tmp-", 0) == 0;
}

std::filesystem::path finalTarget(const std::filesystem::path& path) {
  constexpr int kMostLinks = 40;  // as the kernel's own limit
  std::filesystem::path p = path;
  // A chain of 40 links still resolves, since the last pass only checks its end; a 41st link gives
  // the empty path.
  for (int hops = 0; hops <= kMostLinks; ++hops) {
    std::error_code ec;
    // A path with nothing there is no link either, so it is returned and the write can create it.
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) return p;
    std::filesystem::path next = std::filesystem::read_symlink(p, ec);
    if (ec) return p;
    // A link /a/b holding "c/d" leads to /a/c/d.
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return {};
}

AtomicWrite writeFileAtomically(const std::filesystem::path& requested, std::span<const std::uint8_t> bytes) {
  AtomicWrite result;
  const std::filesystem::path path = finalTarget(requested);
  if (path.empty()) {
    result.error = "cannot write " + requested.string() + ": it is a loop of symbolic links";
    return result;
  }
  // Only a regular file is replaced: renamed over, a device (/dev/null behind a link) or a
  // pipe would be gone.
  struct stat st{};
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    result.error = "cannot write " + path.string() + ": it is not a regular file";
    return result;
  }
  // A name of its own for every write, so two writers never share a temporary file.
  std::string name = path.string() + ".tmp-XXXXXX";
  // Replaces the X's inside name, so tmp is copied only afterwards. The file starts out readable
  // by its owner alone, hence the fchmod below.
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  const std::filesystem::path tmp = name;
  if (fd < 0) {
    result.error = why("cannot create", tmp);
    return result;
  }
  ::fchmod(fd, 0644);
  report(AtomicStep::Opened, 0);
  // With no bytes the loop is skipped and an empty file is still put in place.
  const std::size_t chunk = atomicWriteProbe().chunkBytes ? atomicWriteProbe().chunkBytes : bytes.size();
  std::size_t done = 0;
  while (done < bytes.size()) {
    std::size_t n = std::min(chunk, bytes.size() - done);
    ssize_t w = ::write(fd, bytes.data() + done, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      // A write of 0 sets no errno; this gives the message a reason.
      if (w == 0) errno = ENOSPC;
      result.error = why("cannot write", tmp);
      ::close(fd);
      ::unlink(tmp.c_str());
      return result;
    }
    done += std::size_t(w);
    report(AtomicStep::Wrote, done);
  }
  if (::fsync(fd) != 0) {
    result.error = why("cannot flush", tmp);
    ::close(fd);
    ::unlink(tmp.c_str());
    return result;
  }
  report(AtomicStep::Flushed, done);
  if (::close(fd) != 0) {
    result.error = why("cannot close", tmp);
    ::unlink(tmp.c_str());
    return result;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    result.error = why("cannot rename over", path);
    ::unlink(tmp.c_str());
    return result;
  }
  result.written = true;
  report(AtomicStep::Renamed, done);
  std::filesystem::path folder = path.parent_path();
  // A bare name such as "save.dat" has no parent path, and an empty one cannot be opened.
  if (folder.empty()) folder = ".";
  if (!flushFolder(folder, result.error)) {
    log::warn("{} was written but is not yet safe on the disk ({}); a power cut now may bring back the old contents",
              path.string(), result.error);
    return result;
  }
  result.durable = true;
  return result;
}

}  // namespace eng::io
