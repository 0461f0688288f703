// What a key of a desktop window does: Escape goes one screen back and, on the menu, closes
// the window; Ctrl+Z (Cmd+Z on a Mac) undoes the last placed tile.
#pragma once
#include <optional>

#include "platform/input/host_command.h"

namespace trigon {

enum class WindowKey { Escape, Z, Other };

struct KeyAction {
  bool quit = false;
  std::optional<HostCommand> command;
};

// `commandModifier`: Ctrl or Cmd is held. `backDepth`: the engine's steps of Back to the menu.
inline KeyAction keyAction(WindowKey key, bool commandModifier, bool repeat, int backDepth) {
  KeyAction a;
  if (key == WindowKey::Escape && !repeat) {
    if (backDepth > 0)
      a.command = HostCommand::Back;
    else
      a.quit = true;
  }
  if (key == WindowKey::Z && commandModifier) a.command = HostCommand::Undo;
  return a;
}

}  // namespace trigon
