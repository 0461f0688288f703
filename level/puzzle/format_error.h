// The error raised when a level or solution file does not have the expected shape.
#pragma once

#include <stdexcept>
#include <string>

namespace trigon::puzzle {

class FormatError : public std::runtime_error {
 public:
  explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace trigon::puzzle
