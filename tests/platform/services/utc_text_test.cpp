// Fixed-width numbers and UTC texts written without printf and strftime read exactly as those
// write them.
#include "platform/services/utc_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <random>

namespace trigon::testing {
namespace {

TEST(UtcText, PadsNumbersAsPrintfDoes) {
  struct Case {
    long long value;
    int width;
  };
  for (const Case c : {Case{5, 4}, Case{-5, 4}, Case{0, 2}, Case{12345, 2}, Case{-12, 2},
                       Case{2026, 4}, Case{59, 2}}) {
    char expected[32];
    std::snprintf(expected, sizeof expected, "%0*lld", c.width, c.value);
    std::string text;
    appendPadded(text, c.value, c.width);
    EXPECT_EQ(text, expected) << c.value << " in " << c.width;
  }
  for (const std::uint32_t v : {0u, 0xabu, 0x1234abcdu, 0xffffffffu}) {
    char expected[16];
    std::snprintf(expected, sizeof expected, "%08x", v);
    std::string text;
    appendHex(text, v, 8);
    EXPECT_EQ(text, expected);
  }
}

TEST(UtcText, ReadsAsStrftimeWritesTheUtcDateAndTime) {
  std::mt19937_64 random(25);
  // Whole days and their last second, a leap day, and times spread over two centuries.
  std::vector<std::int64_t> times = {0, 86399, 951868799, 1709251199, 1798238405};
  for (int i = 0; i < 500; ++i) times.push_back(std::int64_t(random() % 7'000'000'000ull));
  for (const std::int64_t seconds : times) {
    const std::time_t t = std::time_t(seconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char date[16], time[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &parts);
    std::strftime(time, sizeof time, "%H:%M:%S", &parts);
    // A fraction of a second does not round up.
    const auto at = std::chrono::system_clock::from_time_t(t) + std::chrono::milliseconds(999);
    const UtcText text = utcText(at);
    EXPECT_EQ(text.date, date) << seconds;
    EXPECT_EQ(text.time, time) << seconds;
  }
}

}  // namespace
}  // namespace trigon::testing
