// The developer log's file: plain files only, opened without waiting, rotated at its limit.
#include "platform/native/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace trigon {

LogFile::LogFile(std::string path, std::int64_t limit, Complaint complain)
    : path_(std::move(path)), limit_(limit), complain_(std::move(complain)) {
  if (!complain_)
    complain_ = [](const std::string& why) { std::fprintf(stderr, "trigon: %s\n", why.c_str()); };
  open();
}

LogFile::~LogFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool LogFile::open() {
  // Without O_NONBLOCK a FIFO in the log's place would keep the game from starting until
  // something reads it; with it, the open returns at once and the check below refuses it. A
  // link in its place is not followed: the game appends only to a file of its own.
  fd_ =
      ::open(path_.c_str(),
             O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    refuse(std::strerror(errno));
    return false;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    refuse("it is not a plain file");
    return false;
  }
  size_ = info.st_size;
  return true;
}

void LogFile::refuse(const std::string& why) {
  if (refused_) return;
  refused_ = true;
  complain_("the log file " + path_ + " cannot be written (" + why +
            "); log lines go to stderr only");
}

void LogFile::rotate() {
  ::close(fd_);
  fd_ = -1;
  const std::string older = path_ + ".1";
  if (::rename(path_.c_str(), older.c_str()) != 0) {
    refuse("it could not be renamed to " + older + ": " + std::strerror(errno));
    return;
  }
  open();
}

void LogFile::append(std::string_view line) {
  if (fd_ < 0) return;
  if (size_ > 0 && size_ + std::int64_t(line.size()) > limit_) {
    rotate();
    if (fd_ < 0) return;
  }
  size_t done = 0;
  while (done < line.size()) {
    const ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A full disk: the lines from here on would be lost without a word.
      refuse(n < 0 ? std::strerror(errno) : "nothing was written");
      ::close(fd_);
      fd_ = -1;
      return;
    }
    done += size_t(n);
  }
  size_ += std::int64_t(line.size());
}

}  // namespace trigon
