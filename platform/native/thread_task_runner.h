// Each task on a worker thread of its own; the handle joins it.
#pragma once
#include <future>

#include "platform/services/task_runner.h"

namespace trigon {

class ThreadTaskRunner final : public TaskRunner {
 public:
  TaskHandle run(std::function<void()> task) override {
    std::shared_future<void> done =
        std::async(std::launch::async, [task = std::move(task)] { runLogged(task); }).share();
    return TaskHandle([done] { done.wait(); });
  }
};

}  // namespace trigon
