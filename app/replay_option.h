// --replay: the script is read before any host opens, so a bad file ends the run at once.
#pragma once
#include <iostream>
#include <optional>

#include "app/options.h"
#include "platform/input/pointer_script.h"

namespace trigon::app {

// Nothing to replay: an empty script. A file that cannot be used: the message is printed and
// nothing is returned (exit status 2). A file that names its screen sets the size, unless
// --size gave one.
inline std::optional<PointerScript> replayFor(Options& options) {
  if (options.replayFile.empty()) return PointerScript{};
  std::string error;
  auto script = readPointerScript(options.replayFile, error);
  if (!script) {
    std::cerr << "trigon: --replay " << error << "\n";
    return std::nullopt;
  }
  if (options.width == 0 && script->screenWidth > 0) {
    options.width = script->screenWidth;
    options.height = script->screenHeight;
  }
  return script;
}

}  // namespace trigon::app
