// Runs work away from the frame: on a worker thread natively, on the main loop between frames
// in the browser. Whoever started a task can wait for it through its handle.
#pragma once
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace trigon {

using TaskHandle = std::shared_future<void>;

class TaskRunner {
 public:
  virtual ~TaskRunner() = default;
  virtual TaskHandle run(std::function<void()> task) = 0;
};

// Tasks wait in a queue until the host's main loop calls runPending (after a frame). Waiting on
// a handle first runs its task at once, so a single thread never waits for itself. Tasks run
// in the order they were started.
class MainLoopTaskRunner final : public TaskRunner {
 public:
  TaskHandle run(std::function<void()> task) override;
  // Runs every task queued so far (tasks they start wait for the next call).
  void runPending();
  bool idle() const { return queue_.empty(); }

 private:
  struct Job;
  std::vector<std::shared_ptr<Job>> queue_;
};

}  // namespace trigon
