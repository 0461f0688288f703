/*
 * Checks the shortest decimal text that reads back as the same number, laid out as printf's %g
 * lays it out. Two helpers search for that text separately, one through exponential digits handed
 * to generalText and one through %g directly, and must agree on each value in kValues. generalText
 * is then compared with %g at precisions 1 to 17, and shortestText is checked on integers, a
 * double and a float. Both searches rely on snprintf and strtod rounding correctly.
 */
#include "platform/math/shortest_number.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace trigon {
namespace {

// The format must take one precision and one double. 64 bytes are ample for %e and %g at up to 17
// digits, which need about 24 characters.
std::string printed(const char* format, int precision, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, precision, value);
  return buffer;
}

// The browser build writes a double's shortest text from exponential digits (its own
// toExponential and Number): the C library's %.*e and strtod stand in for them here, and the text
// must be the one the %.*g loop wrote before, character for character.
std::string fromExponentialDigits(double value) {
  // 17 significant digits identify any finite double, so this is the answer when the loop finds
  // nothing shorter.
  std::string text = printed("%.*e", 16, value);
  for (int digits = 1; digits < 17; ++digits) {
    // %e counts the digits after the point, hence one less than the significant digits wanted. 0.1
    // already matches at the first try, as 1e-01.
    const std::string tried = printed("%.*e", digits - 1, value);
    if (std::strtod(tried.c_str(), nullptr) == value) {
      text = tried;
      break;
    }
  }
  return generalText(text);
}

std::string fromGeneralLoop(double value) {
  std::string text;
  // %g counts significant digits, so this loop runs to 17 itself and needs no fallback.
  for (int digits = 1; digits <= 17; ++digits) {
    text = printed("%.*g", digits, value);
    if (std::strtod(text.c_str(), nullptr) == value) break;
  }
  return text;
}

// Values at the edges: 0.0001 and 0.00001 lie on either side of %g's switch to an exponent, 5e-324
// and 1.79...e308 are the smallest and largest positive doubles, and 1e15 + 0.5 needs all 17
// digits.
const double kValues[] = {double(0.4f),
                          0.1,
                          double(0.1f),
                          1.0,
                          -1.0,
                          2.5,
                          100.0,
                          1234567,
                          1e16,
                          1e17,
                          1e21,
                          123456789012,
                          0.0001,
                          0.00001,
                          1.5e-5,
                          -0.0625,
                          1e-300,
                          5e-324,
                          1.7976931348623157e308,
                          9007199254740993.0,
                          2.0 / 3,
                          1e15 + 0.5,
                          12.5,
                          -33.25,
                          0.30000000000000004};

TEST(ShortestNumber, ExponentialDigitsGiveTheTextOfTheGeneralLoop) {
  for (double value : kValues)
    EXPECT_EQ(fromExponentialDigits(value), fromGeneralLoop(value)) << printed("%.*e", 16, value);
}

// The layout depends on the precision as well as the value: 100 is "1e+02" at precision 2 and
// "100" at 3, and trailing zeros are dropped.
TEST(ShortestNumber, GeneralTextMatchesPrintfAtEveryPrecision) {
  for (double value : kValues)
    for (int precision = 1; precision <= 17; ++precision)
      EXPECT_EQ(generalText(printed("%.*e", precision - 1, value)),
                printed("%.*g", precision, value))
          << printed("%.*e", 16, value) << " at " << precision;
  // Number.toExponential writes the exponent without padding.
  EXPECT_EQ(generalText("1e+2"), "1e+02");
  EXPECT_EQ(generalText("-1.5e-5"), "-1.5e-05");
  // An exponent of -1 is within %g's plain range, so the point moves and the exponent disappears.
  EXPECT_EQ(generalText("4.000000059604645e-1"), "0.4000000059604645");
}

TEST(ShortestNumber, WholeNumbersAndFloatsAsBefore) {
  EXPECT_EQ(shortestText(0), "0");
  // Written as a subtraction because 2147483648 doesn't fit an int, so its negation wouldn't be
  // one either.
  EXPECT_EQ(shortestText(int32_t{-2147483647 - 1}), "-2147483648");
  EXPECT_EQ(shortestText(std::numeric_limits<int64_t>::max()), "9223372036854775807");
  EXPECT_EQ(shortestText(double(0.4f)), "0.4000000059604645");
  // A float needs only enough digits to read back as a float; widened to double, the same value
  // would print as 0.10000000149011612.
  EXPECT_EQ(shortestText(0.1f), "0.1");
}

}  // namespace
}  // namespace trigon
