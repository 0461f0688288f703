// The culture-free fallback patterns.
#include "platform/services/culture_formats.h"

#include "platform/services/utc_text.h"

namespace trigon {

// Cuts both patterns from utcText's fixed-width text, so 14:05:09 shortens to its first five
// characters, 14:05.
std::string PlainCultureFormats::shortTime(WallTime t) const {
  return utcText(t).time.substr(0, 5);
}
std::string PlainCultureFormats::generalDateTime(WallTime t) const {
  const UtcText text = utcText(t);
  return text.date + " " + text.time;
}

}  // namespace trigon
