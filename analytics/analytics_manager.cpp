// The usage events: first play once per installation, play time every minute, hint use.
#include "analytics/analytics_manager.h"

#include <cmath>

#include "platform/services/culture_formats.h"
#include "platform/store/preference_store.h"

namespace trigon {

void AnalyticsManager::start() {
  StartTime = use<CultureFormats>().shortTime(use<Calendar>().wallTime());
  startRoutine(DurationLog());
}

void AnalyticsManager::InstallLog() {
  PreferenceStore& prefs = Instance->use<PreferenceStore>();
  if (prefs.getInt("LogInstall") != 0) return;
  Instance->LogFirstUse();
  // Set once the event is handed over: whether it reaches the service is the client's business.
  prefs.setInt("LogInstall", 1);
}

void AnalyticsManager::LogHintUsage(int level, bool Value) {
  Instance->HintUsage(level, Value);
}

void AnalyticsManager::SendEvent(const std::string& name,
                                 const std::map<std::string, std::string>& Event) {
  Instance->AttributionClient->sendEvent(name, Event);
}

void AnalyticsManager::LogFirstUse() {
  std::map<std::string, std::string> event;
  event["Date:"] = use<CultureFormats>().generalDateTime(use<Calendar>().wallTime());
  SendEvent("First_time_Gameplay", event);
}

void AnalyticsManager::HintUsage(int level, bool Value) {
  if (!Value) return;
  const std::string number = std::to_string(level);
  SendEvent("HintUsage_OnLevel_" + number, {{"Level_" + number, "True"}});
}

// Each event carries the seconds since the application started, not since the last event, so
// the service sees the whole session length in the latest one.
Routine AnalyticsManager::DurationLog() {
  for (;;) {
    const auto seconds =
        static_cast<long long>(std::trunc(use<FrameClock>().realtimeSinceStartup()));
    SendEvent("UsageDuration", {{StartTime, std::to_string(seconds)}});
    co_await waitSeconds(kDurationInterval);
  }
}

}  // namespace trigon
