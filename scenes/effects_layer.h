// The effect player: the EffectManager and its three celebration effects, all switched off.
#pragma once
#include "platform/scene/scene.h"

namespace trigon {

// Children, in EffectType order: "Confetti", "electric", "Glassbreak". Place the player at the
// origin of the world (or the canvas): confetti draws in canvas units, the board effects in
// world units around the board.
SceneObject& buildEffectPlayer(Scene& scene, SceneObject* parent = nullptr);

}  // namespace trigon
