// Resource lookup: the override folder first, when one is set, else the embedded copy.
#include "platform/resources/resources.h"

namespace trigon {

std::optional<std::string> Resources::text(const std::string& name) const {
  if (override_) return override_(name);
  auto it = embedded_.find(name);
  if (it == embedded_.end()) return std::nullopt;
  return std::string(it->second);
}

}  // namespace trigon
