// Hands the window an icon drawn by the game.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace trigon {

// `rgba`: size x size pixels with straight alpha; an empty one leaves the window without icon.
void setWindowIcon(SDL_Window* window, const std::vector<std::uint8_t>& rgba, int size);

}  // namespace trigon
