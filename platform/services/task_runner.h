// Runs work away from the frame: on a worker thread natively, on the main loop between frames
// in the browser. Whoever started a task can wait for it through its handle.
#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace trigon {

// A started task. Waiting returns once it has run; nothing of its outcome comes back through it.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::function<void()> wait) : wait_(std::move(wait)) {}
  bool valid() const { return bool(wait_); }
  // May be called again: a task runs only once.
  void wait() const {
    if (wait_) wait_();
  }

 private:
  std::function<void()> wait_;
};

class TaskRunner {
 public:
  virtual ~TaskRunner() = default;
  virtual TaskHandle run(std::function<void()> task) = 0;
};

// Runs `task`; its error goes to the log, as nobody reads an outcome from a handle. Every runner
// runs its tasks through this.
void runLogged(const std::function<void()>& task);

// Each task at once, on the thread that starts it (the engine's stand-in where a host lends no
// runner).
class ImmediateTaskRunner final : public TaskRunner {
 public:
  TaskHandle run(std::function<void()> task) override;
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
