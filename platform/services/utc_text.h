// Fixed-width numbers and UTC dates and times as text (2026-12-25, 22:40:05), written with
// std::to_chars and the calendar of <chrono>, not with printf or strftime: the browser build
// would carry those as a large part of its download (strftime is a script of its own there).
#pragma once
#include <charconv>
#include <chrono>
#include <cstdint>
#include <string>

namespace trigon {

// `value` in decimal, zero-padded to `width` characters the way printf's %0*d writes it.
inline void appendPadded(std::string& out, long long value, int width) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value < 0 ? -value : value).ptr;
  const int length = int(end - digits) + (value < 0 ? 1 : 0);
  if (value < 0) out.push_back('-');
  if (length < width) out.append(size_t(width - length), '0');
  out.append(digits, end);
}

// `value` in lower-case hexadecimal, zero-padded to `width` digits (printf's %0*x).
inline void appendHex(std::string& out, std::uint32_t value, int width) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
  if (end - digits < width) out.append(size_t(width - (end - digits)), '0');
  out.append(digits, end);
}

// "YYYY-MM-DD"
inline std::string dateText(int year, int month, int day) {
  std::string out;
  appendPadded(out, year, 4);
  out.push_back('-');
  appendPadded(out, month, 2);
  out.push_back('-');
  appendPadded(out, day, 2);
  return out;
}

struct UtcText {
  std::string date;  // YYYY-MM-DD
  std::string time;  // HH:MM:SS, whole seconds
};

inline UtcText utcText(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  const auto seconds = floor<std::chrono::seconds>(t);
  const auto day = floor<days>(seconds);
  const year_month_day date{day};
  const hh_mm_ss time{seconds - day};
  UtcText text{dateText(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))),
               {}};
  appendPadded(text.time, time.hours().count(), 2);
  text.time.push_back(':');
  appendPadded(text.time, time.minutes().count(), 2);
  text.time.push_back(':');
  appendPadded(text.time, time.seconds().count(), 2);
  return text;
}

}  // namespace trigon
