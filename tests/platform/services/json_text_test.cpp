// The game's own JSON pieces read back as JSON says (the browser build's twin is checked
// through the outbox in tests/web/storage_test.mjs).
#include "platform/services/json_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace trigon::testing {
namespace {

// Checks the JSON helpers against exact texts: quoting a string, writing a double, and reading one
// string member out of an object. Text that is not a whole, valid object gives no value rather
// than an error.
TEST(JsonText, QuotesAndEscapesTextReplacingBrokenUtf8) {
  struct Case {
    std::string text, quoted;
  };
  // Two literals are split before 05 because a hex escape would otherwise take in the digits after
  // it.
  for (const Case& c : {Case{"", R"("")"}, Case{"2:05 PM", R"("2:05 PM")"},
                        Case{"a\"b\\c/d", R"("a\"b\\c/d")"}, Case{"\n\t\x01", R"("\n\t\u0001")"},
                        Case{"14\xe2\x80\xaf"
                             "05",
                             "\"14\xe2\x80\xaf"
                             "05\""},
                        Case{"bad\xff!", "\"bad\xef\xbf\xbd!\""}})
    EXPECT_EQ(json_text::quoted(c.text), c.quoted) << c.text;
}

TEST(JsonText, WritesNumbersThatReadBackExactly) {
  EXPECT_EQ(json_text::number(0), "0.0");
  EXPECT_EQ(json_text::number(-12.5), "-12.5");
  // The float 0.1 widened to double is not the double 0.1, so too few digits would read back as
  // another value.
  EXPECT_EQ(std::stod(json_text::number(double(0.1f))), double(0.1f));
  // JSON has no infinity or NaN, so both become null.
  EXPECT_EQ(json_text::number(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(json_text::number(std::numeric_limits<double>::quiet_NaN()), "null");
}

TEST(JsonText, FindsOnlyAStringMemberOfAnObject) {
  struct Case {
    std::string text;
    std::optional<std::string> run;
  };
  // An empty string is a found value, unlike nullopt. A newline after the object is accepted, but
  // a missing closing brace gives nothing, even though the member before it is complete.
  for (const Case& c : {Case{R"({"event":"UsageDuration","run":"ab12"})"
                             "\n",
                             "ab12"},
                        Case{R"({"run":"a\u00e9\n"})", "a\xc3\xa9\n"}, Case{R"({"run":""})", ""},
                        Case{R"({"run":12})", std::nullopt}, Case{R"({"other":"x"})", std::nullopt},
                        Case{R"(["run","x"])", std::nullopt}, Case{R"("run")", std::nullopt},
                        Case{R"({"run":"x")", std::nullopt}, Case{"not json", std::nullopt},
                        Case{"", std::nullopt}})
    EXPECT_EQ(json_text::stringMember(c.text, "run"), c.run) << c.text;
}

}  // namespace
}  // namespace trigon::testing
