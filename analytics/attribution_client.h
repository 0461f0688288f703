// The attribution analytics client: takes named events with text parameters and appends them
// to an outbox file in the data folder (through the host's append-only files). Nothing here sends
// them anywhere: the outbox is what a delivery service would read. Past its limit, the
// play-time lines that a later one of the same run supersedes are dropped; no other event is.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"

namespace trigon {

struct AttributionEvent {
  std::string name;
  std::map<std::string, std::string> params;
  bool operator==(const AttributionEvent&) const = default;
};

class AttributionClient : public ComponentOf<AttributionClient> {
 public:
  TRIGON_COMPONENT(AttributionClient)
  using Facilities = Uses<DataFolder, Calendar>;

  static constexpr const char* kOutboxFile = "analytics-outbox.jsonl";

  // Records the event and, when the host keeps files, appends it to the outbox as one
  // JSON line. A failed write is logged once; the game never waits on or hears about delivery.
  void sendEvent(const std::string& name, const std::map<std::string, std::string>& params);

  // The events of this run, oldest first.
  const std::vector<AttributionEvent>& events() const { return events_; }
  // Empty when the engine has no data folder.
  std::string outboxPath() const;

 private:
  std::vector<AttributionEvent> events_;
  bool reportedFailure_ = false;
  bool compactionChecked_ = false;  // once per client: the outbox is compacted when it is large
};

}  // namespace trigon
