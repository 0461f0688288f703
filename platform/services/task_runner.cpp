// The main-loop task queue.
#include "platform/services/task_runner.h"

#include <exception>
#include <string>

#include "platform/log/log.h"

namespace trigon {

struct MainLoopTaskRunner::Job {
  std::function<void()> task;
  bool done = false;
  void runOnce() {
    if (done) return;
    done = true;
    auto work = std::move(task);
    work();
  }
};

TaskHandle MainLoopTaskRunner::run(std::function<void()> task) {
  auto job = std::make_shared<Job>();
  job->task = std::move(task);
  queue_.push_back(job);
  // A deferred future runs its function on the waiting thread the first time it is waited on.
  return std::async(std::launch::deferred, [job] { job->runOnce(); }).share();
}

void MainLoopTaskRunner::runPending() {
  std::vector<std::shared_ptr<Job>> due;
  due.swap(queue_);
  for (auto& job : due) {
    try {
      job->runOnce();
    } catch (const std::exception& e) {
      log::error(std::string("a background task failed: ") + e.what());
    }
  }
}

}  // namespace trigon
