// The game's effect sound recipes, each synthesized from scratch (listed in the sound table).
#pragma once
#include "platform/sound/clip.h"

namespace trigon::sound {

Clip makeClick();
Clip makeScrub();
Clip makeFireworks();
Clip makeBlockPlace();
Clip makeBlockWrong();
Clip makeBlockExplode();
Clip makeElectric();
Clip makeGlassBreak();

}  // namespace trigon::sound
