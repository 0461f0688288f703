// The device culture's time and date texts, with a fixed culture, zone and clock.
#include "platform/native/culture_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace trigon::culture {
namespace {

// Checks a clock that turns an instant into the short time and the general date text of a culture
// and zone, and the choice of a culture by name or from the environment. Instants are built in UTC
// through timegm, so the machine's own zone plays no part, and reach the clock through a lambda it
// calls for the time. Texts are compared whole, leading zeros included. The environment cases
// change process-wide variables, so a guard object holds them for one loop pass.
std::chrono::system_clock::time_point utc(int year, int month, int day, int h, int m, int s) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = h;
  parts.tm_min = m;
  parts.tm_sec = s;
  return std::chrono::system_clock::from_time_t(timegm(&parts));
}

struct CultureCase {
  const char* locale;
  const char* zone;
  int hour;
  const char* shortTime;
  const char* general;
};
// GoogleTest finds this overload through the argument's namespace and names a case "de_DE 14h"
// instead of dumping its bytes.
void PrintTo(const CultureCase& c, std::ostream* os) {
  *os << c.locale << " " << c.hour << "h";
}

class CultureTexts : public ::testing::TestWithParam<CultureCase> {};

TEST_P(CultureTexts, FollowTheCulturesShortTimeAndGeneralPatterns) {
  const CultureCase& c = GetParam();
  // Minute 5 and second 9 have one digit, so missing padding shows. Hour 9 tells the cultures
  // apart: "9:05 AM" against "09:05".
  const auto at = utc(2023, 6, 15, c.hour, 5, 9);
  CultureClock clock(
      c.locale, [at] { return at; }, c.zone);
  EXPECT_EQ(clock.shortTime(), c.shortTime);
  EXPECT_EQ(clock.generalDateTime(), c.general);
}

INSTANTIATE_TEST_SUITE_P(
    Cultures, CultureTexts,
    ::testing::Values(CultureCase{"en_US", "UTC", 14, "2:05 PM", "6/15/2023 2:05:09 PM"},
                      CultureCase{"en_US", "UTC", 9, "9:05 AM", "6/15/2023 9:05:09 AM"},
                      CultureCase{"de_DE", "UTC", 14, "14:05", "15.06.2023 14:05:09"},
                      CultureCase{"de_DE", "UTC", 9, "09:05", "15.06.2023 09:05:09"},
                      // The zone decides the local time: 12:05 UTC is 14:05 in Berlin in June.
                      CultureCase{"de_DE", "Europe/Berlin", 12, "14:05", "15.06.2023 14:05:09"}));

TEST(CultureClock, ReadsItsClockAtEachCall) {
  auto now = utc(2023, 6, 15, 14, 5, 9);
  // The lambda holds a reference, so moving now reaches the clock without building a new one:
  // 14:05:09 plus 61 minutes is 15:06:09, a change in both hour and minute.
  CultureClock clock(
      "de_DE", [&now] { return now; }, "UTC");
  EXPECT_EQ(clock.shortTime(), "14:05");
  now += std::chrono::minutes(61);
  EXPECT_EQ(clock.shortTime(), "15:06");
}

TEST(CultureClock, FallsBackToUsEnglishForCulturesWithoutData) {
  struct Case {
    const char* name;
    const char* resolved;
  };
  for (const Case& c : {Case{"de_DE", "de_DE"}, Case{"en_GB", "en_GB"},
                        Case{"en_US_POSIX", "en_US"}, Case{"", "en_US"}, Case{"zz_ZZ", "en_US"}}) {
    EXPECT_EQ(resolveLocale(c.name), c.resolved) << "locale '" << c.name << "'";
  }
  const auto at = utc(2023, 6, 15, 14, 5, 9);
  EXPECT_EQ(CultureClock(
                "zz_ZZ", [at] { return at; }, "UTC")
                .shortTime(),
            "2:05 PM");
}

// Sets the culture variables for one case and puts the previous ones back.
class CultureEnvironment {
 public:
  CultureEnvironment(const char* lcAll, const char* lcTime, const char* lang) {
    set("LC_ALL", lcAll);
    set("LC_TIME", lcTime);
    set("LANG", lang);
  }
  ~CultureEnvironment() {
    for (auto& [name, value] : saved_)
      value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
  }

 private:
  // The old value is copied before setenv, which may invalidate the pointer from getenv. An empty
  // optional keeps "was not set" apart from "was set to an empty text", and the destructor unsets
  // the one and writes back the other.
  void set(const std::string& name, const char* value) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    value ? ::setenv(name.c_str(), value, 1) : ::unsetenv(name.c_str());
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DeviceCulture, ComesFromTheFirstCultureVariableThatIsSet) {
  struct Case {
    const char* lcAll;
    const char* lcTime;
    const char* lang;
    const char* expected;
  };
  // LC_ALL goes before LC_TIME, and that before LANG. An encoding after the dot and a modifier
  // after the @ are dropped. "C" counts as set: it ends the search and gives en_US although LANG
  // names de_DE.
  const Case cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", "de_DE"},
      // An exported but empty LC_ALL counts as not set.
      {"", nullptr, "de_DE.UTF-8", "de_DE"},
      {"fr_FR@euro", "en_GB", "de_DE", "fr_FR"},
      {nullptr, "en_GB.UTF-8", "de_DE", "en_GB"},
      {"C", nullptr, "de_DE", "en_US"},
      {nullptr, nullptr, "POSIX", "en_US"},
  };
  for (const Case& c : cases) {
    // Must live until deviceLocale has run; its destructor then restores the variables before the
    // next case sets its own.
    CultureEnvironment env(c.lcAll, c.lcTime, c.lang);
    EXPECT_EQ(deviceLocale(), c.expected) << "LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
                                          << " LANG=" << (c.lang ? c.lang : "(unset)");
  }
}

}  // namespace
}  // namespace trigon::culture
