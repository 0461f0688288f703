// The attribution client's in-memory record and its append-only outbox file.
#include "analytics/attribution_client.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/services/append_files.h"

namespace trigon {
namespace {

std::string utcText(WallTime t) {
  const std::time_t now = std::chrono::system_clock::to_time_t(t);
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
  return dir + "/" + kOutboxFile;
}

void AttributionClient::sendEvent(const std::string& name,
                                  const std::map<std::string, std::string>& params) {
  events_.push_back({name, params});
  AppendFiles* files = engine().files();
  if (!files) return;

  nlohmann::json line = {
      {"event", name}, {"params", params}, {"sent", utcText(engine().wallTime())}};
  // A level or clock text that is not valid UTF-8 must not cost the event.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  text.push_back('\n');
  std::string why;
  if (!files->append(kOutboxFile, text, why) && !reportedFailure_) {
    reportedFailure_ = true;
    log::error("analytics: cannot append to " + why + " (events are kept for this run only)");
  }
}

}  // namespace trigon
