// Where the game keeps its data on a desktop: preferences, authoring output, the log.
#pragma once
#include <string>

namespace trigon {

// `$XDG_DATA_HOME/trigon` when that is an absolute path, else `~/.local/share/trigon`.
std::string defaultDataDir();

}  // namespace trigon
