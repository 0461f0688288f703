// The attribution client's in-memory record and its append-only outbox file.
#include "analytics/attribution_client.h"

#include <unistd.h>

#include <cstdint>

#include "analytics/outbox_compaction.h"
#include "platform/log/log.h"
#include "platform/services/append_files.h"
#include "platform/services/device_clocks.h"
#include "platform/services/json_text.h"
#include "platform/services/utc_text.h"

namespace trigon {
namespace {

std::string sentText(WallTime t) {
  const UtcText text = utcText(t);
  return text.date + "T" + text.time + "Z";
}

// Names this run of the game in its outbox lines, so that a later play-time line of the same
// run is known to supersede an earlier one.
const std::string& runId() {
  static const std::string id = [] {
    // The system's entropy (the page's crypto in the browser); the clocks where it has none.
    std::uint32_t bits[2];
    if (getentropy(bits, sizeof bits) != 0) {
      const auto now = wallClockNow().time_since_epoch().count();
      bits[0] = std::uint32_t(now);
      bits[1] = std::uint32_t(steadySeconds() * 1e6);
    }
    std::string text;
    appendHex(text, bits[0], 8);
    appendHex(text, bits[1], 8);
    return text;
  }();
  return id;
}

}  // namespace

std::string AttributionClient::outboxPath() const {
  const std::string& dir = use<DataFolder>().path();
  if (dir.empty()) return {};
  return dir + "/" + kOutboxFile;
}

void AttributionClient::sendEvent(const std::string& name,
                                  const std::map<std::string, std::string>& params) {
  events_.push_back({name, params});
  AppendFiles* files = use<DataFolder>().files();
  if (!files) return;

  if (!compactionChecked_) {
    compactionChecked_ = true;
    const auto size = files->compact(kOutboxFile, kOutboxLimit, compactOutbox);
    // Nothing is dropped that has not been sent; the outbox only says that it is large.
    if (size && *size > kOutboxLimit)
      log::info("analytics: the outbox holds " + std::to_string(*size / 1024) +
                " KB of events not yet sent");
  }
  // One line of JSON, its members in name order. A level or clock text that is not valid
  // UTF-8 must not cost the event.
  using json_text::quoted;
  std::string text = "{\"event\":" + quoted(name) + ",\"params\":{";
  for (const auto& [key, value] : params) {
    if (text.back() != '{') text.push_back(',');
    text += quoted(key) + ":" + quoted(value);
  }
  text += "},\"run\":" + quoted(runId()) +
          ",\"sent\":" + quoted(sentText(use<Calendar>().wallTime())) + "}";
  text.push_back('\n');
  std::string why;
  if (!files->append(kOutboxFile, text, why) && !reportedFailure_) {
    reportedFailure_ = true;
    log::error("analytics: cannot append to " + why + " (events are kept for this run only)");
  }
}

}  // namespace trigon
