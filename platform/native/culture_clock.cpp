// Culture formats through ICU: the short time and the general date-and-time pattern.
#include "platform/native/culture_clock.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <memory>

namespace trigon::culture {
namespace {

constexpr const char* kFallbackLocale = "en_US";

// A pattern's two-letter year becomes four letters: a first-play date reads the same in any
// later decade ("6/15/2023", "15.06.2023"), as the phone's own settings show it.
icu::UnicodeString widenYear(const icu::UnicodeString& pattern) {
  icu::UnicodeString out;
  bool quoted = false;
  for (int32_t i = 0; i < pattern.length();) {
    const char16_t c = pattern.charAt(i);
    if (c == u'\'') {
      quoted = !quoted;
      out.append(c);
      ++i;
      continue;
    }
    if (!quoted && c == u'y') {
      int32_t run = 0;
      while (i + run < pattern.length() && pattern.charAt(i + run) == u'y') ++run;
      for (int32_t k = 0; k < (run == 2 ? 4 : run); ++k) out.append(u'y');
      i += run;
      continue;
    }
    out.append(c);
    ++i;
  }
  return out;
}

// Recent CLDR data puts a narrow no-break space before "PM"; analytics keys compare as text, so
// every kind of space is written as a plain one and the key does not change with ICU's version.
std::string plainSpaces(const icu::UnicodeString& text) {
  icu::UnicodeString copy(text);
  copy.findAndReplace(icu::UnicodeString(u'\u202F'), icu::UnicodeString(u' '));
  copy.findAndReplace(icu::UnicodeString(u'\u00A0'), icu::UnicodeString(u' '));
  std::string utf8;
  copy.toUTF8String(utf8);
  return utf8;
}

UDate toUDate(std::chrono::system_clock::time_point t) {
  return UDate(std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count());
}

icu::UnicodeString patternOf(const std::unique_ptr<icu::DateFormat>& format) {
  icu::UnicodeString pattern;
  if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get())) simple->toPattern(pattern);
  return pattern;
}

std::string formatWith(const icu::UnicodeString& pattern, const std::string& locale,
                       const std::string& timeZone, std::chrono::system_clock::time_point t) {
  UErrorCode status = U_ZERO_ERROR;
  icu::SimpleDateFormat format(pattern, icu::Locale(locale.c_str()), status);
  if (U_FAILURE(status)) return {};
  if (!timeZone.empty())
    format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone)));
  icu::UnicodeString text;
  format.format(toUDate(t), text);
  return plainSpaces(text);
}

}  // namespace

std::string resolveLocale(const std::string& name) {
  const icu::Locale wanted(name.c_str());
  const std::string language = wanted.getLanguage();
  // ICU maps "C" and "POSIX" to en_US_POSIX, whose 24-hour patterns no player would pick.
  if (language.empty() || wanted.isBogus() || std::string(wanted.getVariant()) == "POSIX")
    return kFallbackLocale;
  int32_t count = 0;
  const icu::Locale* available = icu::Locale::getAvailableLocales(count);
  for (int32_t i = 0; i < count; ++i)
    if (language == available[i].getLanguage()) return wanted.getName();
  return kFallbackLocale;
}

// The variables are read in POSIX order, skipping empty ones: ICU alone takes an exported but
// empty LC_ALL for "C" and would ignore a German LANG.
std::string deviceLocale() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    std::string name(value);
    name = name.substr(0, name.find_first_of(".@"));  // "de_DE.UTF-8" is ICU's "de_DE"
    return resolveLocale(name);
  }
  return resolveLocale(icu::Locale::getDefault().getName());
}

CultureClock::CultureClock() : CultureClock(deviceLocale()) {}

CultureClock::CultureClock(std::string locale, Clock now, std::string timeZone)
    : locale_(resolveLocale(locale)), timeZone_(std::move(timeZone)), now_(std::move(now)) {}

std::string CultureClock::shortTime() const {
  return shortTime(now_());
}
std::string CultureClock::generalDateTime() const {
  return generalDateTime(now_());
}

std::string CultureClock::shortTime(std::chrono::system_clock::time_point t) const {
  const icu::Locale loc(locale_.c_str());
  std::unique_ptr<icu::DateFormat> time(
      icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, loc));
  return formatWith(patternOf(time), locale_, timeZone_, t);
}

// "Long time" here is ICU's medium time pattern (h:mm:ss a): its long pattern adds the zone
// name ("2:05:09 PM CEST"), which the general pattern of a phone's culture does not show.
std::string CultureClock::generalDateTime(std::chrono::system_clock::time_point t) const {
  const icu::Locale loc(locale_.c_str());
  std::unique_ptr<icu::DateFormat> date(
      icu::DateFormat::createDateInstance(icu::DateFormat::kShort, loc));
  std::unique_ptr<icu::DateFormat> time(
      icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, loc));
  icu::UnicodeString pattern = widenYear(patternOf(date));
  pattern.append(u' ').append(patternOf(time));
  return formatWith(pattern, locale_, timeZone_, t);
}

}  // namespace trigon::culture
