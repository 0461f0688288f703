// The native services, opened on one data folder.
#include "platform/native/native_services.h"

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
  return s;
}

}  // namespace trigon
