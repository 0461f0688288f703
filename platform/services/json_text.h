// The few pieces of JSON the game writes and reads on its own (the analytics outbox, the page's
// test hook), done by a JSON library: nlohmann/json natively, the browser's own JSON in the
// browser build, so that the page does not download a second JSON library.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace trigon::json_text {

// `text` as a JSON string, quotes included. A byte that is not part of valid UTF-8 becomes
// U+FFFD, so that a broken text never costs the record it is in.
std::string quoted(std::string_view text);

// `value` as a JSON number in the shortest form that reads back as the same double; "null"
// for a value JSON has no number for (infinite, not a number).
std::string number(double value);

// The string member `key` of the JSON object in `text`; nothing when the text is not JSON or
// not an object, or the member is missing or not a string.
std::optional<std::string> stringMember(std::string_view text, std::string_view key);

}  // namespace trigon::json_text
