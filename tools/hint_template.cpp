// The hint template document and its file.
#include "tools/hint_template.h"

#include "platform/log/log.h"
#include "platform/store/atomic_file.h"

namespace trigon {

std::string hintTemplateText(int levelCount) {
  const std::string zeros =
      "{\"x1\":0,\"y1\":0,\"x2\":0,\"y2\":0,\"x3\":0,\"y3\":0,\"x4\":0,\"y4\":0}";
  const std::string entry =
      "{\"RelativeStartPos\":{\"x\":540,\"y\":766,\"z\":0},\"hint1\":" + zeros +
      ",\"hint2\":" + zeros + ",\"Color\":1}";
  std::string out = "{\"levels\":{";
  for (int i = 1; i <= levelCount; ++i) {
    if (i > 1) out += ",";
    out += "\"" + std::to_string(i) + "\":" + entry;
  }
  out += "}}";
  return out;
}

bool writeHintTemplate(const std::string& dir, const std::string& name, int levelCount,
                       std::string* writtenPath) {
  if (levelCount % 5 != 0) {
    log::error("LevelCount not multiple of 5");
    return false;
  }
  if (levelCount < 0) {
    log::error("LevelCount must not be negative");
    return false;
  }
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
    log::error("the hint template name must be a plain file name");
    return false;
  }
  const std::string path = dir + "/" + name + ".json";
  std::string error;
  if (!writeFileAtomically(path, hintTemplateText(levelCount), &error)) {
    log::error("could not write the hint template " + path + ": " + error);
    return false;
  }
  if (writtenPath) *writtenPath = path;
  log::info("data Put!");
  return true;
}

}  // namespace trigon
