// Keeping the analytics outbox small without losing an event: a play-time event carries the
// whole time since its run started, so of one run's play-time events only the last says
// anything the others do not.
#pragma once
#include <string>
#include <string_view>

namespace trigon {

// Past this size the outbox is compacted when a client starts.
inline constexpr size_t kOutboxLimit = 64 * 1024;

// The outbox without the "UsageDuration" lines that a later one of the same run supersedes.
// Every other line, a line that does not read as an event and a last line without its
// newline are kept exactly as they are, in their order.
std::string compactOutbox(std::string_view text);

}  // namespace trigon
