// Atomic file replacement through a synced temporary file and a rename.
#include "platform/store/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace trigon {
namespace {

// The content goes into a new hidden file beside the target, which is synced and closed before it
// takes the target's name, so a failure before the rename leaves the target as it was. Failures
// return through fail, which fills the optional error text; once the temporary file exists,
// abandon also removes it. The closing syncFolderOf reports nothing, so a folder that cannot be
// synced still counts as success.
constexpr int kTempNameAttempts = 100;

// Together with the process id this gives threads and processes different names; being atomic, it
// never hands two threads the same number.
std::atomic<unsigned> gTempCounter{0};

bool fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

std::string withErrno(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the content: after 4096 of 10000 bytes, the next round offers
    // the remaining 5904.
    content.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view content, std::string* error) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  if (!target.has_filename()) return fail(error, "cannot write " + path + ": not a file name");
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";

  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return fail(error, "cannot create folder " + folder.string() + ": " + ec.message());

  // Same folder, so the rename never crosses file systems; a hidden name keeps it out of listings.
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < kTempNameAttempts && fd < 0; ++attempt) {
    temp = (folder / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                      "-" + std::to_string(gTempCounter++)))
               .string();
    // O_EXCL refuses a name already in use, such as one left by a killed process, and the loop
    // then tries the next number.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return fail(error, withErrno("cannot create", temp));
  }
  if (fd < 0) return fail(error, "cannot find a free temporary name beside " + path);

  // Callers build the message first, so close and unlink cannot overwrite the errno it reports.
  auto abandon = [&](const std::string& message) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return fail(error, message);
  };
  if (!writeAll(fd, content)) return abandon(withErrno("cannot write", temp));
  if (::fsync(fd) != 0) return abandon(withErrno("cannot flush", temp));
  int closed = ::close(fd);
  // The descriptor is given up even when close fails; abandon must not close a number another
  // thread may have reused.
  fd = -1;
  if (closed != 0) return abandon(withErrno("cannot close", temp));
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    return abandon(withErrno("cannot replace", path));
  }

  syncFolderOf(path);
  return true;
}

void syncFolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace trigon
