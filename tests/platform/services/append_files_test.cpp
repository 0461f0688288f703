// The bounded append that keeps an outbox within a small store.
#include "platform/services/append_files.h"

#include <gtest/gtest.h>

#include <string>

namespace trigon {
namespace {

// Runs each case's text, record and byte limit through the append and compares what is left. The
// limit covers old text and record together: four lines of 2 bytes plus a record of 5 make 13, so
// at limit 7 three lines go. A cut-off last line gets a newline before the record.
TEST(AppendKeepingNewest, DropsTheOldestWholeLinesOnceTheLimitIsReached) {
  struct Case {
    const char* name;
    std::string before;
    std::string record;
    size_t limit;
    std::string after;
  };
  const Case cases[] = {
      {"fits", "a\n", "b\n", 16, "a\nb\n"},
      {"empty file", "", "first\n", 16, "first\n"},
      {"exactly at the limit", "aa\n", "bb\n", 6, "aa\nbb\n"},
      {"oldest line goes", "aa\nbb\n", "cc\n", 6, "bb\ncc\n"},
      {"several old lines go", "a\nb\nc\nd\n", "eeee\n", 7, "d\neeee\n"},
      {"a record above the limit is kept alone", "aa\nbb\n", "0123456789\n", 4, "0123456789\n"},
      {"a line cut off stays on its own", "aa\nbro", "cc\n", 16, "aa\nbro\ncc\n"},
  };
  for (const Case& c : cases) {
    std::string content = c.before;
    appendKeepingNewest(content, c.record, c.limit);
    EXPECT_EQ(content, c.after) << c.name;
  }
}

}  // namespace
}  // namespace trigon
