// The default data folder follows XDG_DATA_HOME and falls back to ~/.local/share.
#include "platform/store/data_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

namespace trigon {
namespace {

// Sets or clears an environment variable for one scope, restoring the old value afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = ::getenv(name)) old_ = old;
    apply(value);
  }
  ~ScopedEnv() { apply(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void apply(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultDataDir, FollowsAnAbsoluteXdgDataHomeAndOtherwiseHome) {
  struct Case {
    std::optional<std::string> xdg;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"/srv/xdg", "/srv/xdg/trigon"},
      {"/srv/xdg//", "/srv/xdg/trigon"},
      {std::nullopt, "/home/ann/.local/share/trigon"},
      {"", "/home/ann/.local/share/trigon"},
      {"relative/share", "/home/ann/.local/share/trigon"},
  };
  ScopedEnv home("HOME", "/home/ann/");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg.value_or("(unset)"));
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(defaultDataDir(), c.expected);
  }
}

}  // namespace
}  // namespace trigon
