// The level tables built into the game: the JSON files themselves, or in the browser build the
// same levels as level codes (a ninth of the size), written from them when the game is built.
#pragma once

namespace trigon {

class Resources;

void addBuiltInTables(Resources& resources);

}  // namespace trigon
