// What a native device lends every host: the durable store in the data folder (memory only
// without one), the culture of the device through ICU, append-only files on disk, a worker
// thread per task and the system clock.
#pragma once
#include <memory>
#include <string>

#include "platform/engine/host_services.h"
#include "platform/native/culture_clock.h"
#include "platform/native/posix_append_files.h"
#include "platform/native/thread_task_runner.h"

namespace trigon {

class NativeServices final : public DeviceServices {
 public:
  explicit NativeServices(std::string dataDir);
  ~NativeServices() override;
  NativeServices(const NativeServices&) = delete;
  NativeServices& operator=(const NativeServices&) = delete;

  PreferenceStore& prefs() override { return *prefs_; }
  const CultureFormats& culture() const override { return culture_; }
  AppendFiles* files() override { return files_.get(); }
  TaskRunner& tasks() override { return tasks_; }
  std::string dataDir() const override { return dataDir_; }
  WallTime now() const override;
  CalendarDate today() const override;

 private:
  std::string dataDir_;
  std::unique_ptr<PreferenceStore> prefs_;
  culture::CultureClock culture_;
  std::unique_ptr<PosixAppendFiles> files_;
  ThreadTaskRunner tasks_;
};

}  // namespace trigon
