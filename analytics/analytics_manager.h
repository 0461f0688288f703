// Usage events to the attribution analytics client: the first play, the running play time
// and hint use on completed levels.
#pragma once
#include <map>
#include <string>

#include "analytics/attribution_client.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"
#include "platform/scene/scene_instance.h"

namespace trigon {

class AnalyticsManager : public ComponentOf<AnalyticsManager> {
 public:
  TRIGON_COMPONENT(AnalyticsManager)
  using Facilities = Uses<PreferenceStore, Calendar, CultureFormats, FrameClock>;
  static inline SceneInstance<AnalyticsManager> Instance;

  static constexpr float kDurationInterval = 60.0f;

  Ref<trigon::AttributionClient> AttributionClient;
  // The local time at which this logger started, in the culture's short time pattern; every
  // play-time event of this run carries it as its key.
  // The culture's patterns and the wall clock are the host's (tests lend fixed ones).
  std::string StartTime;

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
