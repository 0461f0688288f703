// The level-select button template: a rounded face with the level number (child 0), a lock
// picture (child 1, a dimmed face under a padlock) that the grid shows on locked levels, a tick
// (child 2) on completed levels and a ring (child 3) around the level to play next.
#pragma once
#include "platform/math/vec.h"

namespace trigon {

class Scene;
class SceneObject;

inline constexpr float kLevelButtonSize = 170;  // canvas units, square

// A template (kept out of the live hierarchy) with a Button on its root. Names: the root
// "LevelButton", child 0 "Face" (its "Number" label is the first text label of the subtree),
// child 1 "Lock", child 2 "Done", child 3 "Next".
SceneObject& makeLevelButtonTemplate(Scene& scene);

// The button of `level` among the level buttons under `stage`, or null.
SceneObject* findLevelButton(SceneObject& stage, int level);

}  // namespace trigon
