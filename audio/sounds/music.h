// The looping background tune, a streamed clip: it is synthesized as it plays.
#pragma once
#include "platform/sound/clip.h"

namespace trigon::sound {

Clip makeMusic();

}  // namespace trigon::sound
