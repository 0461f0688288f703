// The window's keys: Escape goes back a screen and closes the window from the menu; Ctrl+Z or
// Cmd+Z undoes.
#include "platform/input/key_commands.h"

#include <gtest/gtest.h>

namespace trigon {
namespace {

struct KeyCase {
  const char* what;
  WindowKey key;
  bool commandModifier;
  bool repeat;
  // How many screens Back can still leave; 0 is the menu.
  int backDepth;
  bool quits;
  // Empty when the key asks nothing of the game, which includes the Escape that closes the window.
  std::optional<HostCommand> command;
};

// Repeats are treated differently by key: a held Z goes on undoing, but a held Escape that has
// reached the menu must not close the window too, so quitting takes a fresh press.
TEST(WindowKeys, EscapeGoesBackUntilTheMenuAndZWithTheCommandKeyUndoes) {
  const KeyCase cases[] = {
      {"Escape on the game screen", WindowKey::Escape, false, false, 2, false, HostCommand::Back},
      {"Escape on the stage", WindowKey::Escape, false, false, 1, false, HostCommand::Back},
      {"Escape on the menu", WindowKey::Escape, false, false, 0, true, std::nullopt},
      {"a held Escape repeating", WindowKey::Escape, false, true, 0, false, std::nullopt},
      {"Ctrl+Z", WindowKey::Z, true, false, 2, false, HostCommand::Undo},
      {"Ctrl+Z held, repeating", WindowKey::Z, true, true, 2, false, HostCommand::Undo},
      {"Z alone", WindowKey::Z, false, false, 2, false, std::nullopt},
      {"another key", WindowKey::Other, true, false, 2, false, std::nullopt},
  };
  for (const KeyCase& c : cases) {
    const KeyAction a = keyAction(c.key, c.commandModifier, c.repeat, c.backDepth);
    EXPECT_EQ(a.quit, c.quits) << c.what;
    EXPECT_EQ(a.command, c.command) << c.what;
  }
}

}  // namespace
}  // namespace trigon
