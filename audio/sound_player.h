// The sound player object: the AudioManager with its music and effect outputs and the game's
// clips.
#pragma once
#include "platform/scene/scene.h"

namespace trigon {

// A root object "SoundPlayer" with children "Music" (the looping tune) and "Effects" (one
// effect sound at a time). The music starts with the object unless sound is muted; it is made
// as it plays, and the effects after the first frame or when first played.
SceneObject& buildSoundPlayer(Scene& scene);

}  // namespace trigon
