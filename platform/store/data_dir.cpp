// The default data folder, following the XDG base directory rules.
#include "platform/store/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace trigon {
namespace {

std::string under(std::string base, const char* rest) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + rest;
}

std::string homeDir() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  // Services and some launchers start the game without HOME.
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) {
    return entry->pw_dir;
  }
  return ".";
}

}  // namespace

std::string defaultDataDir() {
  // A relative XDG_DATA_HOME is invalid under the XDG rules and must be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return under(xdg, "/trigon");
  return under(homeDir(), "/.local/share/trigon");
}

}  // namespace trigon
