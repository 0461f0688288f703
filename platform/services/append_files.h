// Append-only text files in the data folder (the analytics outbox): each append is one whole
// record that a crash never splits from the ones before it.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace trigon {

class AppendFiles {
 public:
  virtual ~AppendFiles() = default;
  // Appends `text` to the file `name` (a plain file name chosen by the game, never a path).
  // On failure returns false and says why in `error`.
  virtual bool append(std::string_view name, std::string_view text, std::string& error) = 0;
  // When the file `name` has grown past `limit` bytes, replaces it with `rewrite` of its text,
  // in one step that a crash never leaves half done and that no append (also of another copy
  // of the game) slips into. Returns the size afterwards; nothing when the file was not looked
  // at (busy, or a host that cannot).
  virtual std::optional<size_t> compact(
      std::string_view name, size_t limit,
      const std::function<std::string(std::string_view)>& rewrite) {
    (void)name, (void)limit, (void)rewrite;
    return std::nullopt;
  }
};

// For a host that keeps each file in a bounded store (the browser's localStorage): appends
// `record` to `content` on a line of its own, then drops the oldest whole lines until at most
// `limitBytes` remain. The newest record is always kept, even alone above the limit.
void appendKeepingNewest(std::string& content, std::string_view record, size_t limitBytes);

}  // namespace trigon
