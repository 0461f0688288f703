// Choosing the preference store of a data folder, with a memory store as the last resort.
#include <filesystem>
#include <system_error>

#include "platform/log/log.h"
#include "platform/store/preference_store.h"

namespace trigon {

std::unique_ptr<PreferenceStore> openPreferenceStore(const std::string& dataDir) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    log::error("cannot create data folder " + dataDir + " (" + ec.message() +
               "); preferences are kept in memory only and will be lost when the game closes");
    return std::make_unique<MemoryPreferenceStore>();
  }
  if (auto store = SqlitePreferenceStore::open(dataDir + "/preferences.sqlite3")) return store;
  log::info("preferences are kept in memory only and will be lost when the game closes");
  return std::make_unique<MemoryPreferenceStore>();
}

}  // namespace trigon
