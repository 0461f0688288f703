// The task runners without threads: at once, and the main-loop queue.
#include "platform/services/task_runner.h"

#include <optional>
#include <string>

#include "platform/log/log.h"
#include "platform/scene/catching.h"

namespace trigon {

void runLogged(const std::function<void()>& task) {
  if (const std::optional<std::string> what = failureOf(task))
    log::error("a background task failed: " + *what);
}

TaskHandle ImmediateTaskRunner::run(std::function<void()> task) {
  runLogged(task);
  return TaskHandle([] {});
}

struct MainLoopTaskRunner::Job {
  std::function<void()> task;
  bool done = false;
  void runOnce() {
    if (done) return;
    done = true;
    const std::function<void()> work = std::move(task);  // its captures go when it has run
    runLogged(work);
  }
};

TaskHandle MainLoopTaskRunner::run(std::function<void()> task) {
  auto job = std::make_shared<Job>();
  job->task = std::move(task);
  queue_.push_back(job);
  // Waiting runs the task on the waiting thread, the first time.
  return TaskHandle([job] { job->runOnce(); });
}

void MainLoopTaskRunner::runPending() {
  std::vector<std::shared_ptr<Job>> due;
  due.swap(queue_);
  for (auto& job : due) job->runOnce();
}

}  // namespace trigon
