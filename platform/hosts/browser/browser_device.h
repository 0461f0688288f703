// What the page lends the game as a device: localStorage for progress and the outbox, the
// browser's Intl for the culture's patterns, tasks run between frames, and the page's clock
// and local date.
#pragma once
#include "platform/engine/host_services.h"
#include "platform/hosts/browser/intl_culture.h"
#include "platform/hosts/browser/local_storage.h"
#include "platform/services/task_runner.h"

namespace trigon {

class BrowserDevice final : public DeviceServices {
 public:
  PreferenceStore& prefs() override { return prefs_; }
  const CultureFormats& culture() const override { return culture_; }
  AppendFiles* files() override { return &files_; }
  TaskRunner& tasks() override { return tasks_; }
  WallTime now() const override;
  CalendarDate today() const override;

  // The host runs the queued tasks after each frame and keeps frames coming while any wait.
  MainLoopTaskRunner& mainLoopTasks() { return tasks_; }

 private:
  LocalStoragePreferenceStore prefs_;
  LocalStorageAppendFiles files_;
  IntlCultureFormats culture_;
  MainLoopTaskRunner tasks_;
};

}  // namespace trigon
