// Usage events to the attribution analytics client: the first play, the running play time
// and hint use on completed levels.
#pragma once
#include <map>
#include <string>

#include "platform/scene/component.h"

namespace trigon {

class AttributionClient;

class AnalyticsManager : public ComponentOf<AnalyticsManager> {
 public:
  TRIGON_COMPONENT(AnalyticsManager)
  static inline Ref<AnalyticsManager> Instance;

  Ref<AttributionClient> AttributionClient_;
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
