// One write(2) in append mode per record: records never interleave, and a crash loses at most
// the one being written, never those before it. The files are private to the player.
#include "platform/native/posix_append_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/store/atomic_file.h"

namespace trigon {
namespace {

// Appends share "<file>.lock"; a compaction holds it alone, so no append lands in the file it
// is about to replace.
class FileLock {
 public:
  FileLock(const std::string& path, int how) {
    fd_ = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    held_ = fd_ >= 0 && ::flock(fd_, how) == 0;
  }
  ~FileLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

}  // namespace

bool PosixAppendFiles::append(std::string_view name, std::string_view record, std::string& error) {
  const std::string path = (std::filesystem::path(dir_) / std::string(name)).string();
  std::error_code ignored;
  std::filesystem::create_directories(dir_, ignored);
  const FileLock shared(path, LOCK_SH);
  // As the log and the store: a link, a pipe or a device in the file's place is not written
  // through, and opening never waits for a reader.
  const int fd =
      ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = path + ": not a plain file";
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

std::optional<size_t> PosixAppendFiles::compact(
    std::string_view name, size_t limit,
    const std::function<std::string(std::string_view)>& rewrite) {
  const std::string path = (std::filesystem::path(dir_) / std::string(name)).string();
  const FileLock alone(path, LOCK_EX | LOCK_NB);
  if (!alone.held()) return std::nullopt;  // another copy is at it: its turn
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  if (size_t(info.st_size) <= limit) {
    ::close(fd);
    return size_t(info.st_size);
  }
  std::string text(size_t(info.st_size), '\0');
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += size_t(n);
  }
  ::close(fd);
  text.resize(done);
  const std::string kept = rewrite(text);
  if (kept.size() == text.size()) return kept.size();
  if (!writeFileAtomically(path, kept, nullptr)) return std::nullopt;
  ::chmod(path.c_str(), 0600);
  return kept.size();
}

}  // namespace trigon
