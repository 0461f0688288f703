// The one place where a host's Services come together: the device's lasting services (store,
// culture, files, tasks, clocks) and the host's own outlets (sound, addresses, clipboard,
// haptics). Every host builds its engine's Services here, so none of them forgets a part.
#pragma once
#include <functional>
#include <string>

#include "platform/engine/engine.h"

namespace trigon {

// What a device lends every host that runs on it; the native and the browser builds each
// have one.
class DeviceServices {
 public:
  virtual ~DeviceServices() = default;
  virtual PreferenceStore& prefs() = 0;
  virtual const CultureFormats& culture() const = 0;
  // Null where the device keeps no files.
  virtual AppendFiles* files() = 0;
  virtual TaskRunner& tasks() = 0;
  // Empty where there is no data folder (the browser, a run kept in memory).
  virtual std::string dataDir() const { return {}; }
  virtual WallTime now() const = 0;
  // Today in the device's own time zone.
  virtual CalendarDate today() const = 0;
};

// What the host itself offers; a missing outlet means this host has none.
struct HostOutlets {
  sound::AudioSink* audio = nullptr;
  std::function<void(const std::string&)> openUrl;
  std::function<void(const std::string&)> copyText;
  std::function<void(int)> vibrate;
  std::function<bool(const std::string&, const std::string&)> shareLink;
  std::string pageAddress;
};

// `device` must outlive the engine built from the result.
Services buildServices(DeviceServices& device, HostOutlets outlets);

}  // namespace trigon
