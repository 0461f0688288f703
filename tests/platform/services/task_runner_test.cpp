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

TEST(MainLoopTasks, AFailingTaskIsLoggedOnceAndTheOthersStillRun) {
  // Run by the loop, or at once by whoever waits for it first.
  for (bool waited : {false, true}) {
    MainLoopTaskRunner runner;
    log::Capture logged;
    bool after = false;
    TaskHandle failing = runner.run([] { throw std::runtime_error("no network"); });
    runner.run([&] { after = true; });
    if (waited) failing.wait();
    runner.runPending();
    failing.wait();
    EXPECT_TRUE(after) << waited;
    EXPECT_EQ(logged.errorCount(), 1) << waited;
    EXPECT_TRUE(logged.contains("no network")) << waited;
  }
}

TEST(ImmediateTasks, RunAtOnceAndAFailureIsLogged) {
  ImmediateTaskRunner runner;
  log::Capture logged;
  int runs = 0;
  TaskHandle handle = runner.run([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  handle.wait();
  EXPECT_EQ(runs, 1);
  runner.run([] { throw std::runtime_error("no disk"); }).wait();
  EXPECT_EQ(logged.errorCount(), 1);
  EXPECT_TRUE(logged.contains("no disk"));
}

}  // namespace
}  // namespace trigon
