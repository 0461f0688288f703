// The colours of the game backgrounds to choose from: the backdrop's gradient and its shapes.
#pragma once
#include "platform/math/vec.h"

namespace trigon {

struct Swatch {
  Color top, bottom, shapes;
};

int gameBackgroundCount();
Swatch gameBackgroundSwatch(int i);

}  // namespace trigon
