// The game's icon, the same on the desktop and on the window: its mark on a rounded tile.
#pragma once
#include "platform/draw/canvas.h"

namespace trigon {

// Draws the icon filling a `size` x `size` canvas with a transparent surround.
void drawAppIcon(draw::Canvas& canvas, int size);

}  // namespace trigon
