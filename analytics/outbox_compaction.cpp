// Dropping superseded play-time lines from the analytics outbox.
#include "analytics/outbox_compaction.h"

#include <map>
#include <vector>

#include "platform/services/json_text.h"

namespace trigon {
namespace {

// The run of a play-time line, or empty for any other line.
std::string playTimeRun(std::string_view line) {
  if (json_text::stringMember(line, "event") != "UsageDuration") return {};
  return json_text::stringMember(line, "run").value_or("");
}

}  // namespace

std::string compactOutbox(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, next - start));
    start = next;
  }
  std::vector<std::string> runs(lines.size());
  std::map<std::string, size_t> lastOfRun;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty() || lines[i].back() != '\n') continue;  // cut off: kept as it is
    runs[i] = playTimeRun(lines[i]);
    if (!runs[i].empty()) lastOfRun[runs[i]] = i;
  }
  std::string kept;
  kept.reserve(text.size());
  for (size_t i = 0; i < lines.size(); ++i)
    if (runs[i].empty() || lastOfRun[runs[i]] == i) kept.append(lines[i]);
  return kept;
}

}  // namespace trigon
