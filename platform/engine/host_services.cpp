// Putting a host's Services together.
#include "platform/engine/host_services.h"

#include <utility>

namespace trigon {

// Gathers the device's services and the host's outlets into one Services value, borrowing the
// first by pointer and moving the second out of its own by-value copy.
Services buildServices(DeviceServices& device, HostOutlets outlets) {
  Services s;
  s.prefs = &device.prefs();
  s.culture = &device.culture();
  s.files = device.files();
  s.tasks = &device.tasks();
  s.dataDir = device.dataDir();
  // Asks the device anew at each call, whereas dataDir is copied once.
  s.wallClock = [&device] { return device.now(); };
  s.localDate = [&device] { return device.today(); };
  s.audio = outlets.audio;
  s.openUrl = std::move(outlets.openUrl);
  s.copyText = std::move(outlets.copyText);
  s.vibrate = std::move(outlets.vibrate);
  s.shareLink = std::move(outlets.shareLink);
  s.pageAddress = std::move(outlets.pageAddress);
  return s;
}

}  // namespace trigon
