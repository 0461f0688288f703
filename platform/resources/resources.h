// Text resources packaged with the game, read whole by name. A designer's folder given with
// --resources replaces them: <dir>/<name>.json.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace trigon {

class Resources {
 public:
  void addEmbedded(std::string name, std::string_view text) { embedded_[std::move(name)] = text; }
  void setOverrideDir(std::string dir) { dir_ = std::move(dir); }
  // The whole text, or nothing when the resource is missing (the caller raises the error).
  std::optional<std::string> text(const std::string& name) const;

 private:
  std::map<std::string, std::string_view> embedded_;
  std::string dir_;
};

}  // namespace trigon
