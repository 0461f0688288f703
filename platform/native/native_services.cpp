// The native services, opened on one data folder.
#include "platform/native/native_services.h"

#include <ctime>

#include "platform/store/preference_store.h"

namespace trigon {

// Opens the device's services on one data folder. With an empty folder name the preferences stay
// in memory and files_ stays null, so callers of files() must expect a null pointer.
NativeServices::NativeServices(std::string dataDir) : dataDir_(std::move(dataDir)) {
  if (dataDir_.empty()) {
    prefs_ = std::make_unique<MemoryPreferenceStore>();
  } else {
    prefs_ = openPreferenceStore(dataDir_);
    files_ = std::make_unique<PosixAppendFiles>(dataDir_);
  }
}

NativeServices::~NativeServices() = default;

WallTime NativeServices::now() const {
  return std::chrono::system_clock::now();
}

CalendarDate NativeServices::today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!::localtime_r(&now, &local)) return CalendarDate{1970, 1, 1};
  // tm_year counts from 1900 and tm_mon from 0.
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace trigon
