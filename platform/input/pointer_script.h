// A recorded run of the pointer played back: the lines that --gestures writes (press, move and
// release with whole screen pixels and the game time they were made at), read and checked line
// by line, then fed to the pointer at their times.
#pragma once
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/vec.h"

namespace trigon {

class Engine;

struct PointerScript {
  struct Event {
    enum class Kind { Press, Move, Release } kind;
    Vec2 px;      // screen pixels, y down
    double time;  // game seconds
  };
  std::vector<Event> events;
  // The screen the events were made on ("# trigon gestures: screen WxH"); 0: not said.
  int screenWidth = 0, screenHeight = 0;
  // The time of the last timed line (marks included).
  double lastTime = 0;
};

// Reads a script. Blank lines, "#" comments and "mark NAME SECONDS" lines are allowed; any other
// line that is not "press|move|release X Y SECONDS", or whose time goes back, is refused:
// `error` then names the line ("line 7: ...") and nothing is returned.
std::optional<PointerScript> parsePointerScript(std::istream& in, std::string& error);
std::optional<PointerScript> readPointerScript(const std::string& path, std::string& error);

// Feeds the script's events to the engine's pointer, each in the frame after the one that ends
// at its time, as they were made; on a screen other than the one the script was made on, each
// position goes to the same place of the centred layout. Keeps frames coming until a second past
// the script's last line.
void playPointerScript(Engine& engine, PointerScript script);

}  // namespace trigon
