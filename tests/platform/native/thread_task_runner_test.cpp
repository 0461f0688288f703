// Tasks on worker threads: a failure goes to the log, as it does on the other runners.
#include "platform/native/thread_task_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "platform/log/log.h"

namespace trigon {
namespace {

TEST(ThreadTasks, WaitingReturnsOnceTheTaskRanAndAFailureIsLogged) {
  ThreadTaskRunner runner;
  log::Capture logged;
  std::atomic<int> runs = 0;
  runner.run([&] { ++runs; }).wait();
  EXPECT_EQ(runs, 1);
  runner.run([] { throw std::runtime_error("no network"); }).wait();
  EXPECT_EQ(logged.errorCount(), 1);
  EXPECT_TRUE(logged.contains("no network"));
}

}  // namespace
}  // namespace trigon
