// Append-only files in a folder on disk, one write(2) in append mode per record.
#pragma once
#include <string>

#include "platform/services/append_files.h"

namespace trigon {

class PosixAppendFiles final : public AppendFiles {
 public:
  explicit PosixAppendFiles(std::string dir) : dir_(std::move(dir)) {}
  bool append(std::string_view name, std::string_view text, std::string& error) override;
  std::optional<size_t> compact(
      std::string_view name, size_t limit,
      const std::function<std::string(std::string_view)>& rewrite) override;

 private:
  std::string dir_;
};

}  // namespace trigon
