// The hint template writer for level designers: one placeholder hint entry per level.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace trigon {

// Far more levels than any game holds; a larger count is a typing error, not a template.
inline constexpr int kMaxHintTemplateLevels = 100000;

// One placeholder hint entry per level, keyed "1" … levelCount, all alike.
nlohmann::ordered_json hintEntries(int levelCount);
// {"levels": hintEntries(levelCount)}.
nlohmann::ordered_json hintTemplateDocument(int levelCount);
// The document as compact JSON text.
std::string hintTemplateText(int levelCount);
// Why a name or count is refused before anything is written; empty when both are fine.
std::string hintTemplateRefusal(const std::string& name, int levelCount);
// Writes DIR/NAME.json (replacing any file there) and logs "data Put!"; a count that is not a
// multiple of 5 logs "LevelCount not multiple of 5" and writes nothing. Returns success.
bool writeHintTemplate(const std::string& dir, const std::string& name, int levelCount,
                       std::string* writtenPath = nullptr);

}  // namespace trigon
