// Any bytes in place of the preference store's file and of the changes kept beside it: opening
// reads what it can, moves a damaged file aside, and the store then reads and writes. An input
// holding kKeptMarker gives the store the bytes before it and the kept changes those after it.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/log/log.h"
#include "platform/store/preference_store.h"
#include "platform/store/unsaved_changes_file.h"

namespace {

constexpr std::string_view kKeptMarker = "\n--kept--\n";

void writeFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const std::string& folder() {
  static const std::string made = [] {
    // In memory when the system has such a folder: every write of the store waits for the disk.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "trigon-fuzz-store-XXXXXX").string();
    return std::string(::mkdtemp(pattern.data()));
  }();
  return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = folder() + "/preferences.sqlite3";
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t marker = input.find(kKeptMarker);
  writeFile(path, input.substr(0, marker));
  if (marker != std::string_view::npos)
    writeFile(trigon::unsavedChangesPath(path), input.substr(marker + kKeptMarker.size()));
  {
    trigon::log::Capture quiet;  // every damaged file is logged; that is not news here
    auto store = trigon::SqlitePreferenceStore::open(path);
    store->getInt("Completed");
    store->raiseInt("Completed", 3);
    store->addInt("DiamonEarned", 4);
    store->setInt("Sound", 1);
  }
  // Damaged files are kept beside the store; the next input starts from a clean folder.
  for (const auto& entry : std::filesystem::directory_iterator(folder()))
    std::filesystem::remove_all(entry.path());
  return 0;
}

// The folder goes when the run ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder();  // made before the handler is registered, so still there when it runs
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(folder(), ec);
  });
  return 0;
}
