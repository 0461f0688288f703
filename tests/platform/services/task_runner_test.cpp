// The main-loop task queue that stands in for a worker thread where there is none.
#include "platform/services/task_runner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/log/log.h"

namespace trigon {
namespace {

TEST(MainLoopTasks, RunOnlyWhenTheLoopAsksAndInTheOrderTheyStarted) {
  MainLoopTaskRunner runner;
  std::string order;
  runner.run([&] { order += 'a'; });
  runner.run([&] {
    order += 'b';
    runner.run([&] { order += 'c'; });  // started by a task: waits for the next pass
  });
  EXPECT_EQ(order, "");
  runner.runPending();
  EXPECT_EQ(order, "ab");
  EXPECT_FALSE(runner.idle());
  runner.runPending();
  EXPECT_EQ(order, "abc");
  EXPECT_TRUE(runner.idle());
}

TEST(MainLoopTasks, WaitingRunsTheTaskAtOnceAndTheLoopDoesNotRunItAgain) {
  MainLoopTaskRunner runner;
  int runs = 0;
  TaskHandle handle = runner.run([&] { ++runs; });
  handle.wait();
  EXPECT_EQ(runs, 1);
  runner.runPending();
  handle.wait();
  EXPECT_EQ(runs, 1);
}

TEST(MainLoopTasks, AFailingTaskIsLoggedAndTheOthersStillRun) {
  MainLoopTaskRunner runner;
  log::Capture logged;
  bool after = false;
  runner.run([] { throw std::runtime_error("no network"); });
  runner.run([&] { after = true; });
  runner.runPending();
  EXPECT_TRUE(after);
  EXPECT_EQ(logged.errorCount(), 1);
  EXPECT_TRUE(logged.contains("no network"));
}

}  // namespace
}  // namespace trigon
