// The game backgrounds to choose from, for the selector's small pictures of them.
#pragma once
#include "platform/math/vec.h"

namespace trigon {

struct Swatch {
  Color top, bottom, shapes;
};

int gameBackgroundCount();
Swatch gameBackgroundSwatch(int i);

}  // namespace trigon
