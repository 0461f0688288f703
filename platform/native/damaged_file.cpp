// Moving a damaged store file and its side files aside.
#include "platform/native/damaged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/store/atomic_file.h"

namespace trigon {
namespace {

// Renames a damaged file to a time-stamped name beside it, then gives its side files the same new
// name. moveDamagedFileAside tries numbered candidates until nameIsFree accepts one and
// renameNoReplace succeeds.
constexpr std::array<const char*, 3> kSideFileSuffixes = {"-wal", "-shm", "-journal"};
constexpr int kMaxCopiesPerSecond = 1000;

bool exists(const std::string& path) {
  struct stat st;
  // lstat looks at a link itself, so even a dangling link counts as a taken name.
  return ::lstat(path.c_str(), &st) == 0;
}

std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  ::gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return text;
}

// Refuses to replace an existing file even if another process creates one meanwhile.
int renameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // Only these two errors mean that the flag or the call is unsupported; others, EEXIST among
  // them, go back to the caller.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // The file system cannot refuse by itself; the free name was checked just before.
  if (exists(to)) {
    errno = EEXIST;
    return -1;
  }
  return std::rename(from.c_str(), to.c_str());
}

// The side names must be free too, or their renames would fail after the main file had already
// moved.
bool nameIsFree(const std::string& candidate) {
  if (exists(candidate)) return false;
  for (const char* suffix : kSideFileSuffixes) {
    if (exists(candidate + suffix)) return false;
  }
  return true;
}

std::string describe(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

std::optional<std::string> moveDamagedFileAside(const std::string& path, std::string* error) {
  const std::string base = path + ".damaged-" + utcStamp();
  for (int copy = 1; copy <= kMaxCopiesPerSecond; ++copy) {
    std::string candidate = copy == 1 ? base : base + "-" + std::to_string(copy);
    if (!nameIsFree(candidate)) continue;
    if (renameNoReplace(path, candidate) != 0) {
      // Another process took the name after the check, so the next number is tried.
      if (errno == EEXIST) continue;
      if (error) *error = describe("cannot rename", path);
      return std::nullopt;
    }
    for (const char* suffix : kSideFileSuffixes) {
      std::string side = path + suffix;
      if (!exists(side)) continue;
      if (renameNoReplace(side, candidate + suffix) != 0) {
        // The main file has moved by now, so the message says where it went.
        if (error) *error = describe("moved the file to " + candidate + " but cannot rename", side);
        return std::nullopt;
      }
    }
    syncFolderOf(path);
    return candidate;
  }
  if (error) *error = "no free name for a copy of " + path;
  return std::nullopt;
}

}  // namespace trigon
