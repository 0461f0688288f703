// The preference store of a data folder.
#include <filesystem>
#include <system_error>

#include "platform/log/log.h"
#include "platform/store/preference_store.h"

namespace trigon {

// Opens the SQLite store, creating its folder and any missing parents first. If that fails, the
// error is logged and the open is still tried.
std::unique_ptr<PreferenceStore> openPreferenceStore(const std::string& dataDir) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) log::error("cannot create data folder " + dataDir + " (" + ec.message() + ")");
  return SqlitePreferenceStore::open(dataDir + "/preferences.sqlite3");
}

}  // namespace trigon
