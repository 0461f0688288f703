// Each task on a worker thread of its own; the handle joins it.
#pragma once
#include "platform/services/task_runner.h"

namespace trigon {

class ThreadTaskRunner final : public TaskRunner {
 public:
  TaskHandle run(std::function<void()> task) override {
    return std::async(std::launch::async, std::move(task)).share();
  }
};

}  // namespace trigon
