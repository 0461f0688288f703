// The game's eight effect sounds, each synthesized from scratch.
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
