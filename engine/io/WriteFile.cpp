/*
 * Bytes go straight into the named file, whose old contents are gone once the open succeeds. On
 * failure error gets the reason, and a regular file is unlinked rather than left half written.
 */
#include "engine/io/WriteFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng::io {

bool writeWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot open " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  struct stat st{};
  // If fstat fails, the path counts as not regular and is never unlinked.
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    // Interrupted before anything was written, so the same offset is tried again.
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      if (w == 0) errno = ENOSPC;
      error = "cannot write " + path.string() + " (" + std::to_string(done) + " of " + std::to_string(bytes.size()) +
              " bytes written): " + std::strerror(errno);
      ::close(fd);
      if (regular) ::unlink(path.c_str());  // never a device such as /dev/full
      return false;
    }
    done += std::size_t(w);
  }
  // Some file systems report a failed write only at close, so success waits for it.
  if (::close(fd) != 0) {
    error = "cannot close " + path.string() + ": " + std::strerror(errno);
    if (regular) ::unlink(path.c_str());
    return false;
  }
  return true;
}

}  // namespace eng::io
