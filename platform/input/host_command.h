// What a host's own keys and buttons ask of the game, beside the pointer: the window's Escape
// and Ctrl+Z, the browser's Back.
#pragma once

namespace trigon {

enum class HostCommand {
  Back,  // one screen back
  Undo,  // take the last placed tile back
};

}  // namespace trigon
