// One write(2) in append mode per record: records never interleave, and a crash loses at most
// the one being written, never those before it. The files are private to the player.
#include "platform/native/posix_append_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace trigon {

bool PosixAppendFiles::append(std::string_view name, std::string_view record, std::string& error) {
  const std::string path = (std::filesystem::path(dir_) / std::string(name)).string();
  std::error_code ignored;
  std::filesystem::create_directories(dir_, ignored);
  const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  // A line cut off by a crash stays on its own: the next record starts on a new line.
  std::string text(record);
  if (const off_t size = ::lseek(fd, 0, SEEK_END); size > 0) {
    char last = '\n';
    if (::pread(fd, &last, 1, size - 1) == 1 && last != '\n') text.insert(text.begin(), '\n');
  }
  size_t done = 0;
  bool ok = true;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += size_t(n);
  }
  const int savedErrno = errno;
  if (::close(fd) != 0 && ok) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  if (!ok) error = path + ": " + std::strerror(savedErrno);
  return ok;
}

}  // namespace trigon
