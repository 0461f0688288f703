// The attribution client's in-memory record and its append-only outbox file.
#include "analytics/attribution_client.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace trigon {
namespace {

std::string utcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace

std::string AttributionClient::outboxPath() const {
  const std::string& dir = engine().dataDir();
  if (dir.empty()) return {};
  return (std::filesystem::path(dir) / kOutboxFile).string();
}

void AttributionClient::sendEvent(const std::string& name,
                                  const std::map<std::string, std::string>& params) {
  events_.push_back({name, params});
  const std::string path = outboxPath();
  if (path.empty()) return;

  nlohmann::json line = {{"event", name}, {"params", params}, {"sent", utcNow()}};
  // A level or clock text that is not valid UTF-8 must not cost the event.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  text.push_back('\n');
  if (!append(path, text) && !reportedFailure_) {
    reportedFailure_ = true;
    log::error("analytics: cannot append to " + path + ": " + std::strerror(errno) +
               " (events are kept for this run only)");
  }
}

// One write(2) in append mode per event: lines never interleave, and a crash loses at most the
// line being written, never the ones before it. The file is private to the player.
bool AttributionClient::append(const std::string& path, const std::string& line) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // A line cut off by a crash stays on its own: the next event starts on a new line.
  std::string text = line;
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
  if (::close(fd) != 0 && ok) return false;
  errno = savedErrno;
  return ok;
}

}  // namespace trigon
