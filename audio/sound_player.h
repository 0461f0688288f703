// The sound player object: the AudioManager with its music and effect outputs and the game's
// clips.
#pragma once
#include "platform/scene/scene.h"

namespace trigon {

// A root object "SoundPlayer" with children "Music" (the looping tune) and "Effects" (one
// effect sound at a time). The clips are made in the object's second frame, and the music
// starts then unless sound is muted.
SceneObject& buildSoundPlayer(Scene& scene);

}  // namespace trigon
