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
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    return buffer;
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
