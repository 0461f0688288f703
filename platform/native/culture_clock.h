// The local clock written in the device culture's time and date patterns (ICU).
#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "platform/services/culture_formats.h"

namespace trigon::culture {

using Clock = std::function<std::chrono::system_clock::time_point()>;

class CultureClock final : public CultureFormats {
 public:
  // The device culture (ICU's default locale, taken from LC_ALL / LANG), the device time zone
  // and the system clock.
  CultureClock();
  // A fixed culture, e.g. "de_DE"; an empty time zone means the device's (tests pass "UTC").
  explicit CultureClock(std::string locale, Clock now = std::chrono::system_clock::now,
                        std::string timeZone = {});

  // The short time pattern: "2:05 PM" in en_US, "14:05" in de_DE.
  std::string shortTime() const;
  // Short date, a space, the time with seconds: "6/15/2023 2:05:09 PM" in en_US.
  std::string generalDateTime() const;

  std::string shortTime(WallTime t) const override;
  std::string generalDateTime(WallTime t) const override;

  // The locale actually used (en_US when the device's culture is unknown to ICU).
  const std::string& locale() const { return locale_; }

 private:
  std::string locale_;
  std::string timeZone_;
  Clock now_;
};

// The device culture from LC_ALL, LC_TIME or LANG (the first that is set), or en_US when it
// names none that ICU knows ("C", "POSIX", nothing set, or a language without data).
std::string deviceLocale();

// `name` when ICU has data for its language, otherwise en_US.
std::string resolveLocale(const std::string& name);

}  // namespace trigon::culture
