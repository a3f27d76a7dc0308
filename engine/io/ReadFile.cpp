#include "engine/io/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace eng::io {
namespace {

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

FileRead failed(ReadFailure why, std::string error) {
  FileRead r;
  r.failure = why;
  r.error = std::move(error);
  return r;
}

FileRead failedWithErrno(const char* what) {
  const int e = errno;
  return failed(e == ENOENT || e == ENOTDIR ? ReadFailure::Missing : ReadFailure::Unreadable,
                std::string(what) + ": " + std::strerror(e));
}

FileRead notRegular(mode_t mode) { return failed(ReadFailure::NotRegular, std::string("it is ") + kindOf(mode) + ", not a file"); }

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path, std::size_t limit) {
  // Looked at before it is opened, so no device or pipe is ever opened; looked at again once
  // open, in case something else took its place in between.
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return failedWithErrno("cannot open it");
  if (!S_ISREG(st.st_mode)) return notRegular(st.st_mode);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return failedWithErrno("cannot open it");
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    FileRead r = S_ISREG(st.st_mode) ? failedWithErrno("cannot read it") : notRegular(st.st_mode);
    ::close(fd);
    return r;
  }
  // A size over the limit is believed; a size under it is not (files under /proc say 0).
  if (std::uintmax_t(st.st_size) > limit) {
    ::close(fd);
    return failed(ReadFailure::TooLarge, "it is " + std::to_string(st.st_size) + " bytes");
  }
  FileRead r;
  // One byte past the limit tells a file of exactly `limit` bytes from a longer one.
  const std::size_t cap = limit + 1;
  std::size_t chunk = 4096;
  while (r.bytes.size() < cap) {
    const std::size_t at = r.bytes.size();
    r.bytes.resize(std::min(cap, at + chunk));
    const ssize_t n = ::read(fd, r.bytes.data() + at, r.bytes.size() - at);
    if (n < 0 && errno == EINTR) {
      r.bytes.resize(at);
      continue;
    }
    if (n < 0) {
      FileRead e = failedWithErrno("cannot read it");
      ::close(fd);
      return e;
    }
    r.bytes.resize(at + std::size_t(n));
    if (n == 0) break;
    chunk = std::min<std::size_t>(chunk * 2, 1u << 20);
  }
  ::close(fd);
  if (r.bytes.size() > limit)
    return failed(ReadFailure::TooLarge, "it holds more than " + std::to_string(limit) + " bytes");
  return r;
}

}  // namespace eng::io
