// The culture-free fallback patterns.
#include "platform/services/culture_formats.h"

#include <ctime>

namespace trigon {
namespace {
std::string formatUtc(WallTime t, const char* pattern) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[40];
  const size_t n = std::strftime(text, sizeof text, pattern, &parts);
  return std::string(text, n);
}
}  // namespace

std::string PlainCultureFormats::shortTime(WallTime t) const {
  return formatUtc(t, "%H:%M");
}
std::string PlainCultureFormats::generalDateTime(WallTime t) const {
  return formatUtc(t, "%Y-%m-%d %H:%M:%S");
}

}  // namespace trigon
