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
// child 1 "Lock" (with the level's number, dimmed, under its padlock), child 2 "Done", child 3
// "Next". Under the number, "Face/Marks" holds three small triangles, the level's difficulty
// marks, hidden until the grid shows them.
SceneObject& makeLevelButtonTemplate(Scene& scene);

// Shows `marks` of the three difficulty marks filled and the rest faint; none at all for 0 or
// less (levels that forced moves solve, or a level whose marks are not known).
void showDifficultyMarks(SceneObject& button, int marks);

// The button of `level` among the level buttons under `stage`, or null.
SceneObject* findLevelButton(SceneObject& stage, int level);

}  // namespace trigon
