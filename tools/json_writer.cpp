// The hint template writer component.
#include "tools/json_writer.h"

#include "tools/hint_template.h"

namespace trigon {

// Starting writes the template and swaps path for the file's full path only on success; the JSON
// getters rebuild their result from the current levelCount.
void JsonWriter::start() {
  std::string file;
  written_ = writeHintTemplate(path, name, levelCount, &file);
  if (written_) path = file;
}

nlohmann::ordered_json JsonWriter::data2() const {
  return hintTemplateDocument(levelCount);
}

nlohmann::ordered_json JsonWriter::HintConfig() const {
  return hintEntries(levelCount);
}

}  // namespace trigon
