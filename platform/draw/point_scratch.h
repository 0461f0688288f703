// Room for the pixel points of one draw call, kept on this thread between calls, so that a
// frame's many small pictures and icons allocate nothing. A canvas copies the points it is
// given, so the room is free again once the call returned; no canvas uses these rooms itself.
#pragma once
#include <vector>

#include "platform/math/vec.h"

namespace trigon::draw {

// `slot` tells apart the rooms one drawing uses at once (a picture and its bevel).
inline std::vector<Vec2>& pointScratch(int slot) {
  static thread_local std::vector<Vec2> rooms[2];
  std::vector<Vec2>& room = rooms[slot];
  room.clear();
  return room;
}

}  // namespace trigon::draw
