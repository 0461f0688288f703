// The game's icon, the same on the desktop and on the window: its mark on a rounded tile.
#pragma once
#include "platform/draw/canvas.h"

namespace trigon {

// Draws the icon filling a `size` x `size` canvas with a transparent surround. The maskable
// form (a web app's) fills every pixel with the tile's face and keeps the mark inside the
// middle 80 %, which any launcher's mask leaves whole.
void drawAppIcon(draw::Canvas& canvas, int size, bool maskable = false);

}  // namespace trigon
