// The application icon, drawn by our own code: the game's diamond on a rounded tile.
#pragma once
#include <SDL.h>

namespace trigon {

void setWindowIcon(SDL_Window* window);

}  // namespace trigon
