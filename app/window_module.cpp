// Opens the window host, which lives in a module of its own (trigon-window.so): SDL2 and the
// fifty libraries it brings are loaded only when a window is wanted, never for a headless run.
#ifdef TRIGON_HAS_WINDOW
#include "app/window_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/log/log.h"

namespace trigon::app {
namespace {

constexpr const char* kModuleName = "trigon-window.so";

// Beside the executable (a build tree), then where an install puts it.
std::vector<std::filesystem::path> modulePlaces() {
  std::vector<std::filesystem::path> places;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    places.push_back(self.parent_path() / kModuleName);
    // An install moved as a whole: bin/trigon beside lib/trigon/trigon-window.so.
    places.push_back(self.parent_path().parent_path() / TRIGON_WINDOW_MODULE_RELDIR / kModuleName);
  }
  places.push_back(std::filesystem::path(TRIGON_WINDOW_MODULE_DIR) / kModuleName);
  return places;
}

}  // namespace

int runWindowModule(const Options& options) {
  std::string tried;
  for (const std::filesystem::path& place : modulePlaces()) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(place, ec)) {
      tried += " " + place.string();
      continue;
    }
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      log::error(std::string("window: the window host could not be loaded (") + dlerror() + ")");
      return 1;
    }
    using Run = int (*)(const Options&);
    auto run = reinterpret_cast<Run>(dlsym(module, "trigon_run_window"));
    if (run == nullptr) {
      log::error("window: " + place.string() + " is not a window host");
      return 1;
    }
    // The module stays loaded until the process ends: SDL keeps threads and handlers.
    return run(options);
  }
  log::error("window: the window host is not installed (looked for" + tried + ")");
  return 1;
}

}  // namespace trigon::app
#endif
