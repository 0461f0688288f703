// Catching for others: what a failed call says, and an undo that runs only when the call fails.
#include "platform/scene/catching.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/scene/error.h"

namespace trigon {
namespace {

TEST(Catching, AFailureSaysWhatWentWrongAndARunThroughSaysNothing) {
  struct Case {
    const char* name;
    std::function<void()> call;
    std::optional<std::string> said;
  };
  const Case cases[] = {
      {"runs through", [] {}, std::nullopt},
      {"our error", [] { throw MissingKeyError("no level 12"); }, "no level 12"},
      {"a library's", [] { throw std::out_of_range("vector"); }, "vector"},
      {"not an exception", [] { throw 7; }, "unknown error"},
  };
  for (const Case& c : cases) EXPECT_EQ(failureOf(c.call), c.said) << c.name;
}

TEST(Catching, TheUndoRunsOnlyWhenTheCallFailsAndTheErrorGoesOn) {
  int undone = 0;
  undoOnFailure([] {}, [&] { ++undone; });
  EXPECT_EQ(undone, 0);
  EXPECT_THROW(undoOnFailure([] { throw Error("spawn"); }, [&] { ++undone; }), Error);
  EXPECT_EQ(undone, 1);
}

}  // namespace
}  // namespace trigon
