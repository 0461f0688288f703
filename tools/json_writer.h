// The hint template writer as designers place it in a scene: give it a folder, a file name
// and a level count, and it writes the template once when it starts.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/scene/component.h"

namespace trigon {

class JsonWriter : public ComponentOf<JsonWriter> {
 public:
  TRIGON_COMPONENT(JsonWriter)
  std::string path;    // the output folder; after the start, the full path of the written file
  std::string name;    // the file name without ".json"
  int levelCount = 5;  // a multiple of 5

  void start() override;
  // The whole document: "levels" → HintConfig().
  nlohmann::ordered_json data2() const;
  // One placeholder hint entry per level, keyed "1" … levelCount.
  nlohmann::ordered_json HintConfig() const;
  bool written() const { return written_; }

 private:
  bool written_ = false;
};

}  // namespace trigon
