// Resource lookup: the override folder first, when one is set, else the embedded copy.
#include "platform/resources/resources.h"

#include <fstream>
#include <sstream>

namespace trigon {

std::optional<std::string> Resources::text(const std::string& name) const {
  if (!dir_.empty()) {
    // Names are the game's own ("Levels", "SolutionData"), never player input.
    std::ifstream in(dir_ + "/" + name + ".json", std::ios::binary);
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
