// Text resources packaged with the game, read whole by name. A designer's folder given with
// --resources replaces them: <dir>/<name>.json.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/resources/read_file.h"

namespace trigon {

class Resources {
 public:
  void addEmbedded(std::string name, std::string_view text) { embedded_[std::move(name)] = text; }
  // Here rather than in resources.cpp, so that a build that never sets a folder (the
  // browser's) carries no file reading.
  void setOverrideDir(std::string dir) {
    override_ = [dir = std::move(dir)](const std::string& name) {
      // Names are the game's own ("Levels", "SolutionData"), never player input.
      return readWholeFile(dir + "/" + name + ".json");
    };
  }
  // The whole text, or nothing when the resource is missing (the caller raises the error).
  std::optional<std::string> text(const std::string& name) const;

 private:
  std::map<std::string, std::string_view> embedded_;
  std::function<std::optional<std::string>(const std::string& name)> override_;
};

}  // namespace trigon
