// The dependency check's continuation and the sample events.
#include "analytics/analytics_bootstrap.h"

#include <exception>
#include <string>

#include "platform/log/log.h"
#include "platform/scene/catching.h"
#include "platform/services/task_runner.h"

namespace trigon {

using messaging::DependencyStatus;
using messaging::Parameter;

void AnalyticsBootstrap::start() {
  if (!client) client = messaging::defaultClient(use<Keepsakes>());
  // The main loop never waits for the check: it runs with its outcome as a task of the host's
  // runner (a worker thread natively, the main loop between frames in the browser) and touches
  // only the client and `app`, never the scene.
  check_ = use<TaskRunner>().run([this] {
    if (const std::optional<std::string> what =
            failureOf([this] { onCheckDone(client->checkAndFixDependencies()); }))
      log::error("analytics: dependency check failed: " + *what);
  });
}

void AnalyticsBootstrap::waitForCheck() {
  if (check_.valid()) check_.wait();
}

void AnalyticsBootstrap::onCheckDone(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    log::error(std::string("Could not resolve all analytics client dependencies: ") +
               messaging::statusName(status));
    return;
  }
  app = client->defaultApp();
  client->setAnalyticsCollectionEnabled(true);
  LogDebugEvents();
}

// The values are single-precision literals widened to double, exactly as the dashboard has
// always received them (0.4 arrives as 0.4000000059604645).
void AnalyticsBootstrap::LogDebugEvents() {
  client->logEvent(messaging::kEventLogin);
  client->logEvent("progress", "percent", double(0.4f));
  client->logEvent(messaging::kEventPostScore, messaging::kParameterScore, int32_t{42});
  client->logEvent(messaging::kEventJoinGroup, messaging::kParameterGroupId,
                   std::string("spoon_welders"));
  client->logEvent(messaging::kEventLevelUp,
                   std::vector<Parameter>{
                       {messaging::kParameterLevel, int64_t{5}},
                       {messaging::kParameterCharacter, std::string("mrspoon")},
                       {"hit_accuracy", double(3.14f)},
                   });
}

}  // namespace trigon
