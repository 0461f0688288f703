// A disk that refuses the store's writes for a while: every commit fails with a message until
// the writes are allowed again (or the helper goes).
#pragma once
#include <optional>
#include <string>

#include "platform/native/sqlite_connection.h"

namespace trigon::testing {

class RefusedWrites {
 public:
  explicit RefusedWrites(std::string message = "disk says no") {
    sqlite_store::setCommitFault([message]() -> std::optional<std::string> { return message; });
  }
  ~RefusedWrites() { allow(); }
  RefusedWrites(const RefusedWrites&) = delete;
  RefusedWrites& operator=(const RefusedWrites&) = delete;
  void allow() { sqlite_store::setCommitFault(nullptr); }
};

}  // namespace trigon::testing
