// A number as the shortest text that reads back to the same value ("0.4000000059604645" for
// the float 0.4 widened to double, "0.1" for the float 0.1).
#pragma once
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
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

}  // namespace trigon
