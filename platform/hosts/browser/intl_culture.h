// The device culture's patterns through the browser's Intl, in the device's time zone.
#pragma once
#include "platform/services/culture_formats.h"

namespace trigon {

class IntlCultureFormats final : public CultureFormats {
 public:
  std::string shortTime(WallTime t) const override;
  std::string generalDateTime(WallTime t) const override;
};

}  // namespace trigon
