// The looping background tune.
#pragma once
#include "platform/sound/clip.h"

namespace trigon::sound {

Clip makeMusic();

}  // namespace trigon::sound
