// What is drawn on top of what. The renderer draws by this key, and the UI hit test and the
// physics point query choose by it, so that a press always takes what the player sees on top.
#pragma once
#include <compare>
#include <vector>

namespace trigon {

class Drawable;
class SceneObject;

namespace draw {

// Bottom to top: a higher layer, then a higher order within the layer, then the later in the
// scene's depth-first order (`position`: any number that grows along that order).
struct StackKey {
  int layer = -1;        // below every layer
  int order = -1000000;  // below every order
  int position = 0;
  friend auto operator<=>(const StackKey&, const StackKey&) = default;
};

inline constexpr StackKey kBelowEverything{};

StackKey stackKey(const Drawable& d, int position);

// Where an object comes in the scene's depth-first order: its sibling indices from the root.
std::vector<int> treePath(const SceneObject& o);

// Whether `a` is drawn above `b`, each by the topmost shown picture on it or below it (an object
// without one lies below everything); on a tie, the later in depth-first order.
bool drawnAbove(const SceneObject& a, const SceneObject& b);

}  // namespace draw
}  // namespace trigon
