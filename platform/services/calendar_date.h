// A day of the calendar (the device's local date), as the daily puzzle and its streak count
// days: written YYYY-MM-DD, numbered consecutively for "the day before".
#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/utc_text.h"

namespace trigon {

struct CalendarDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  bool operator==(const CalendarDate&) const = default;

  bool valid() const {
    return year >= 1 && year <= 9999 &&
           std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                       std::chrono::day(unsigned(day))}
               .ok();
  }
  // Days since 1970-01-01; consecutive days differ by one.
  int dayNumber() const {
    return int(std::chrono::sys_days{std::chrono::year(year) / std::chrono::month(unsigned(month)) /
                                     std::chrono::day(unsigned(day))}
                   .time_since_epoch()
                   .count());
  }
  static CalendarDate fromDayNumber(int days) {
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
  }
  // 20261224 for 2026-12-24: one integer for the preference store.
  int key() const { return year * 10000 + month * 100 + day; }
  static std::optional<CalendarDate> fromKey(int key) {
    CalendarDate d{key / 10000, key / 100 % 100, key % 100};
    if (key <= 0 || !d.valid()) return std::nullopt;
    return d;
  }

  std::string text() const { return dateText(year, month, day); }
  // Exactly YYYY-MM-DD of a day that exists.
  static std::optional<CalendarDate> parse(std::string_view s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    auto digits = [&](size_t at, size_t n) {
      int v = 0;
      for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
      }
      return v;
    };
    CalendarDate d{digits(0, 4), digits(5, 2), digits(8, 2)};
    if (d.year < 0 || d.month < 0 || d.day < 0 || !d.valid()) return std::nullopt;
    return d;
  }
};

}  // namespace trigon
