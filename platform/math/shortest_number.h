// Numbers as text, also with a standard library that lacks floating-point to_chars and
// from_chars: the shortest text that reads back to the same value ("0.4000000059604645" for the
// float 0.4 widened to double, "0.1" for the float 0.1), and a strict reader.
#pragma once
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace trigon {

// A number written as "d.ddde+X" (the form of Number.prototype.toExponential) rewritten as
// printf's "%.Pg" writes it, P being the digits given: "1e+02" for "1e+2", "0.0001" for "1e-4",
// "1.5e-05" for "1.5e-5". Trailing zeros of the fraction go, as with %g.
inline std::string generalText(std::string_view exponential) {
  const size_t mark = exponential.find('e');
  std::string_view mantissa = exponential.substr(0, mark);
  std::string out;
  if (!mantissa.empty() && mantissa.front() == '-') {
    out += '-';
    mantissa.remove_prefix(1);
  }
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  if (digits.empty()) return std::string(exponential);
  int exponent = 0;
  if (mark != std::string_view::npos) {
    std::string_view power = exponential.substr(mark + 1);
    if (!power.empty() && power.front() == '+') power.remove_prefix(1);
    std::from_chars(power.data(), power.data() + power.size(), exponent);
  }
  const int precision = int(digits.size());
  const auto withFraction = [&out](std::string_view whole, std::string fraction) {
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    out += whole;
    if (!fraction.empty()) out += "." + fraction;
  };
  if (exponent < -4 || exponent >= precision) {
    withFraction(std::string_view(digits).substr(0, 1), digits.substr(1));
    out += exponent < 0 ? "e-" : "e+";
    const int size = exponent < 0 ? -exponent : exponent;
    if (size < 10) out += '0';
    out += std::to_string(size);
  } else if (exponent >= 0) {
    withFraction(std::string_view(digits).substr(0, size_t(exponent) + 1),
                 digits.substr(size_t(exponent) + 1));
  } else {
    withFraction("0", std::string(size_t(-exponent - 1), '0') + digits);
  }
  return out;
}

#if defined(__EMSCRIPTEN__) && !defined(__cpp_lib_to_chars)
// The browser's own (its number printing and reading, so that the wasm carries neither printf's
// nor strtod's): the fewest digits, 1 to 17, that read back to `value`, as
// Number.prototype.toExponential writes them, into `out` of `size` bytes. Finite values only.
void shortestExponential(double value, char* out, int size);
#endif

template <typename T>
std::string shortestText(T value) {
  static_assert(std::is_arithmetic_v<T>);
  char buffer[64];
#if defined(__cpp_lib_to_chars)
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ec == std::errc{} ? result.ptr : buffer);
#else
  // Standard libraries without floating-point to_chars: the fewest digits that read back.
  if constexpr (std::is_integral_v<T>) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
#if defined(__EMSCRIPTEN__)
  } else if constexpr (std::is_same_v<T, double>) {
    // The same text as the %g loop below writes, from the browser's digits.
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    shortestExponential(value, buffer, int(sizeof buffer));
    return generalText(buffer);
#endif
  } else {
    const int most = std::is_same_v<T, float> ? 9 : 17;
    for (int digits = 1; digits <= most; ++digits) {
      std::snprintf(buffer, sizeof buffer, "%.*g", digits, double(value));
      const bool same = std::is_same_v<T, float> ? std::strtof(buffer, nullptr) == float(value)
                                                 : std::strtod(buffer, nullptr) == double(value);
      if (same) break;
    }
    return buffer;
  }
#endif
}

// The whole of `text` as a finite number (no spaces, nothing after it).
inline bool readNumber(std::string_view text, double& out) {
  if (text.empty() || text.front() == ' ' || text.front() == '\t' || text.front() == '+')
    return false;
#if defined(__cpp_lib_to_chars)
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(out);
#else
  const std::string copy(text);
  char* end = nullptr;
  out = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size() && std::isfinite(out);
#endif
}

}  // namespace trigon
