// Adding counters that stop at the int limits instead of wrapping round.
#pragma once
#include <climits>

namespace trigon {

constexpr int saturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

}  // namespace trigon
