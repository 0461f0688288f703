// The game's own JSON pieces with nlohmann/json (the browser build has its own, over the
// browser's JSON).
#include "platform/services/json_text.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace trigon::json_text {

std::string quoted(std::string_view text) {
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string number(double value) {
  return std::isfinite(value) ? nlohmann::json(value).dump() : "null";
}

std::optional<std::string> stringMember(std::string_view text, std::string_view key) {
  const nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (!value.is_object()) return std::nullopt;
  const auto member = value.find(key);
  if (member == value.end() || !member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

}  // namespace trigon::json_text
