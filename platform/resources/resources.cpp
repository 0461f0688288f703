// Resource lookup: the override folder first, when one is set, else the embedded copy.
#include "platform/resources/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace trigon {

std::optional<std::string> Resources::text(const std::string& name) const {
  if (!dir_.empty()) {
    // Names are the game's own ("Levels", "SolutionData"), never player input.
    const std::string path = dir_ + "/" + name + ".json";
    // Only a plain file: a folder reads as empty, and a pipe or a device never ends.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  auto it = embedded_.find(name);
  if (it == embedded_.end()) return std::nullopt;
  return std::string(it->second);
}

}  // namespace trigon
