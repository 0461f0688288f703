// The hint template document and its file.
#include "tools/hint_template.h"

#include "platform/log/log.h"
#include "platform/store/atomic_file.h"

namespace trigon {

// Builds the placeholder hints in two forms, as JSON objects for callers that inspect them and as
// text for the file. Both take the single entry from hintEntries, so a change to its fields
// reaches both. writeHintTemplate checks name and count first, then builds the text and writes it,
// so a refusal touches no file. A count of zero or less gives an empty object here.
nlohmann::ordered_json hintEntries(int levelCount) {
  nlohmann::ordered_json zeros = nlohmann::ordered_json::object();
  for (const char* key : {"x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4"}) zeros[key] = 0;
  nlohmann::ordered_json entry = nlohmann::ordered_json::object();
  entry["RelativeStartPos"] = {{"x", 540}, {"y", 766}, {"z", 0}};
  entry["hint1"] = zeros;
  entry["hint2"] = zeros;
  entry["Color"] = 1;
  nlohmann::ordered_json levels = nlohmann::ordered_json::object();
  for (int i = 1; i <= levelCount; ++i) levels[std::to_string(i)] = entry;
  return levels;
}

nlohmann::ordered_json hintTemplateDocument(int levelCount) {
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  document["levels"] = hintEntries(levelCount);
  return document;
}

std::string hintTemplateText(int levelCount) {
  // Written out entry by entry: a JSON object keeps its members in order by searching them,
  // which grows with the square of a large count.
  const std::string entry = hintEntries(1).front().dump();
  std::string out = "{\"levels\":{";
  // The result must stay equal to hintTemplateDocument(levelCount).dump(), including key order and
  // the absence of spaces. A count of 0 skips the loop and gives {"levels":{}}.
  for (int i = 1; i <= levelCount; ++i) {
    if (i > 1) out += ',';
    out += '"' + std::to_string(i) + "\":" + entry;
  }
  out += "}}";
  return out;
}

std::string hintTemplateRefusal(const std::string& name, int levelCount) {
  // The order decides the message: -3 is reported as no multiple of 5, while -5 gets through to
  // the next check.
  if (levelCount % 5 != 0) return "LevelCount not multiple of 5";
  if (levelCount < 0) return "LevelCount must not be negative";
  if (levelCount > kMaxHintTemplateLevels)
    return "LevelCount must be at most " + std::to_string(kMaxHintTemplateLevels);
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
    return "the hint template name must be a plain file name";
  return {};
}

bool writeHintTemplate(const std::string& dir, const std::string& name, int levelCount,
                       std::string* writtenPath) {
  if (const std::string refusal = hintTemplateRefusal(name, levelCount); !refusal.empty()) {
    log::error(refusal);
    return false;
  }
  const std::string path = dir + "/" + name + ".json";
  std::string error;
  if (!writeFileAtomically(path, hintTemplateText(levelCount), &error)) {
    log::error("could not write the hint template " + path + ": " + error);
    return false;
  }
  // Set on success only, so after a failure the caller's string is as it was.
  if (writtenPath) *writtenPath = path;
  log::info("data Put!");
  return true;
}

}  // namespace trigon
