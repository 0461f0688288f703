// A read-only view of the running game for end-to-end tests of the browser build: what screen
// shows, the counters, where a control stands, and where each tray tile must go (found by the
// game's own solver, with the point a finger lets go at). Points are screen pixels.
#pragma once
#include <string>
#include <string_view>

namespace trigon {

class Engine;

// Queries: "state"; "control NAME"; "level-button N"; "plan"; "layout" (the board's rows of
// cells). Answers are JSON text; an unknown query or a control that is not on screen answers
// null.
std::string probeGame(Engine& engine, std::string_view query);

}  // namespace trigon
