// What a native host lends the engine: the durable store in the data folder (memory only
// without one), the culture of the device through ICU, append-only files on disk, a worker
// thread per task and the system clock.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/native/culture_clock.h"
#include "platform/native/posix_append_files.h"
#include "platform/native/thread_task_runner.h"

namespace trigon {

class NativeServices {
 public:
  explicit NativeServices(std::string dataDir);
  ~NativeServices();
  NativeServices(const NativeServices&) = delete;
  NativeServices& operator=(const NativeServices&) = delete;

  PreferenceStore& prefs() { return *prefs_; }
  Services services(sound::AudioSink* audio, std::function<void(const std::string&)> openUrl);

 private:
  std::string dataDir_;
  std::unique_ptr<PreferenceStore> prefs_;
  culture::CultureClock culture_;
  std::unique_ptr<PosixAppendFiles> files_;
  ThreadTaskRunner tasks_;
};

}  // namespace trigon
