// The native services, opened on one data folder.
#include "platform/native/native_services.h"

#include <ctime>

#include "platform/store/preference_store.h"

namespace trigon {

NativeServices::NativeServices(std::string dataDir) : dataDir_(std::move(dataDir)) {
  if (dataDir_.empty()) {
    prefs_ = std::make_unique<MemoryPreferenceStore>();
  } else {
    prefs_ = openPreferenceStore(dataDir_);
    files_ = std::make_unique<PosixAppendFiles>(dataDir_);
  }
}

NativeServices::~NativeServices() = default;

Services NativeServices::services(sound::AudioSink* audio,
                                  std::function<void(const std::string&)> openUrl) {
  Services s;
  s.prefs = prefs_.get();
  s.audio = audio;
  s.openUrl = std::move(openUrl);
  s.dataDir = dataDir_;
  s.culture = &culture_;
  s.files = files_.get();
  s.tasks = &tasks_;
  s.wallClock = [] { return std::chrono::system_clock::now(); };
  s.localDate = [] {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!::localtime_r(&now, &local)) return CalendarDate{1970, 1, 1};
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  };
  return s;
}

}  // namespace trigon
