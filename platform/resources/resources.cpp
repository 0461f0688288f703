// Resource lookup: the override folder first, when one is set, else the embedded copy.
#include "platform/resources/resources.h"

#include <sys/stat.h>

#include <cstdio>

namespace trigon {

std::optional<std::string> Resources::text(const std::string& name) const {
  if (!dir_.empty()) {
    // Names are the game's own ("Levels", "SolutionData"), never player input.
    const std::string path = dir_ + "/" + name + ".json";
    // Only a plain file: a folder reads as empty, and a pipe or a device never ends.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return std::nullopt;
    std::string text;
    char buffer[16384];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) return std::nullopt;
    return text;
  }
  auto it = embedded_.find(name);
  if (it == embedded_.end()) return std::nullopt;
  return std::string(it->second);
}

}  // namespace trigon
