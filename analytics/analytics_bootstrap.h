// Starts the analytics client once its dependency check says it can run, and logs the sample
// events that show a working set-up in the client's dashboard.
#pragma once
#include <memory>

#include "analytics/messaging_client.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"
#include "platform/services/task_runner.h"

namespace trigon {

class AnalyticsBootstrap : public ComponentOf<AnalyticsBootstrap> {
 public:
  TRIGON_COMPONENT(AnalyticsBootstrap)
  using Facilities = Uses<Keepsakes, TaskRunner>;

  AnalyticsBootstrap() = default;
  // A copy shares the client but runs its own check when it starts.
  AnalyticsBootstrap(const AnalyticsBootstrap& other) : ComponentOf(other), client(other.client) {}
  // A removed bootstrap waits for its continuation, which writes `app` and uses `client`.
  ~AnalyticsBootstrap() override { waitForCheck(); }

  // The client to start; the engine's default client when the scene sets none.
  std::shared_ptr<messaging::Client> client;
  // The client's default app, set by the check's continuation (on a worker thread natively);
  // read it only after waitForCheck().
  std::shared_ptr<messaging::App> app;

  // Starts the check as a task of the host's runner and returns at once.
  void start() override;
  // Blocks until the check and its continuation are done (tests; removal waits the same way).
  void waitForCheck();

 private:
  void onCheckDone(messaging::DependencyStatus status);
  void LogDebugEvents();

  TaskHandle check_;
};

}  // namespace trigon
