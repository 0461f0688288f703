// Resource lookup: the override folder first, when one is set, else the embedded copy.
#include "platform/resources/resources.h"

#include "platform/resources/read_file.h"

namespace trigon {

std::optional<std::string> Resources::text(const std::string& name) const {
  if (!dir_.empty()) {
    // Names are the game's own ("Levels", "SolutionData"), never player input.
    return readWholeFile(dir_ + "/" + name + ".json");
  }
  auto it = embedded_.find(name);
  if (it == embedded_.end()) return std::nullopt;
  return std::string(it->second);
}

}  // namespace trigon
