// Usage events to the attribution analytics client: the first play, the running play time
// and hint use on completed levels.
#pragma once
#include <map>
#include <string>

#include "analytics/attribution_client.h"
#include "analytics/culture_clock.h"
#include "platform/scene/component.h"

namespace trigon {

class AnalyticsManager : public ComponentOf<AnalyticsManager> {
 public:
  TRIGON_COMPONENT(AnalyticsManager)
  static inline Ref<AnalyticsManager> Instance;

  static constexpr float kDurationInterval = 60.0f;

  Ref<trigon::AttributionClient> AttributionClient;
  // The local time at which this logger started, in the culture's short time pattern; every
  // play-time event of this run carries it as its key.
  std::string StartTime;
  // The device culture and clock (tests set a fixed culture and time).
  culture::CultureClock clock;

  void awake() override { Instance = this; }
  void start() override;

  static void InstallLog();
  static void LogHintUsage(int level, bool Value);
  static void SendEvent(const std::string& name, const std::map<std::string, std::string>& Event);

  void LogFirstUse();
  void HintUsage(int level, bool Value);
  Routine DurationLog();
};

}  // namespace trigon
