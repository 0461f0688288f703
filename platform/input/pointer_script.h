// A recorded run of the pointer played back: the lines that --gestures writes (press, move and
// release with whole screen pixels and the game time they were made at), read and checked line
// by line, then fed to the pointer at their times.
#pragma once
#include <cstddef>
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

// The gestures of all 100 levels take well under a megabyte.
inline constexpr size_t kLargestScriptBytes = size_t(64) << 20;

// Reads a script. Blank lines, "#" comments and "mark NAME SECONDS" lines are allowed; any other
// line that is not "press|move|release X Y SECONDS", whose time goes back, that is far longer
// than a recorded line, or past `largestBytes` in all, is refused, as is a header naming a screen
// the game does not open: `error` then names the line ("line 7: ...", with the line shown
// escaped and cut) and nothing is returned.
std::optional<PointerScript> parsePointerScript(std::istream& in, std::string& error,
                                                size_t largestBytes = kLargestScriptBytes);
std::optional<PointerScript> readPointerScript(const std::string& path, std::string& error);

// Feeds the script's events to the engine's pointer, each in the frame after the one that ends
// at its time, as they were made; on a screen other than the one the script was made on, each
// position goes to the same place of the centred layout. Asks to be woken for each event and
// for the end of a second past the script's last line.
//
// It takes the whole engine, not a component's few services: it is a driver, not a component.
// It installs itself among the engine's input systems (ahead of every component's frame step),
// plays the host's part on the pointer and sets the host's wake-ups, which no component may do.
// Only what drives the engine calls it (app/, tests).
void playPointerScript(Engine& engine, PointerScript script);

}  // namespace trigon
