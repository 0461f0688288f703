// The bounded append of a host whose files live in a small store.
#include "platform/services/append_files.h"

namespace trigon {

void appendKeepingNewest(std::string& content, std::string_view record, size_t limitBytes) {
  if (!content.empty() && content.back() != '\n') content.push_back('\n');
  const size_t newest = content.size();
  content.append(record);
  size_t cut = 0;
  while (content.size() - cut > limitBytes) {
    const size_t end = content.find('\n', cut);
    if (end == std::string::npos || end + 1 > newest) break;
    cut = end + 1;
  }
  content.erase(0, cut);
}

}  // namespace trigon
