// The device culture's time and date patterns, as the analytics events write the local time.
#pragma once
#include <chrono>
#include <string>

namespace trigon {

using WallTime = std::chrono::system_clock::time_point;

class CultureFormats {
 public:
  virtual ~CultureFormats() = default;
  // The short time pattern: "2:05 PM" in en_US, "14:05" in de_DE.
  virtual std::string shortTime(WallTime t) const = 0;
  // Short date, a space, the time with seconds: "6/15/2023 2:05:09 PM" in en_US.
  virtual std::string generalDateTime(WallTime t) const = 0;
};

// Fixed patterns in UTC ("14:05", "2023-06-15 14:05:09") for an engine lent no culture.
class PlainCultureFormats final : public CultureFormats {
 public:
  std::string shortTime(WallTime t) const override;
  std::string generalDateTime(WallTime t) const override;
};

}  // namespace trigon
