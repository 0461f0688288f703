// The stacking key and the comparison of two objects by what they show.
#include "platform/draw/stacking.h"

#include "platform/draw/picture.h"
#include "platform/scene/scene_object.h"

namespace trigon::draw {
namespace {

// The key of the topmost shown picture on `o` or below it, without a position.
StackKey topPicture(const SceneObject& o) {
  std::vector<Picture*> pictures;
  o.getComponentsInChildren(pictures);
  StackKey top = kBelowEverything;
  for (const Picture* p : pictures) top = std::max(top, stackKey(*p, 0));
  return top;
}

}  // namespace

StackKey stackKey(const Drawable& d, int position) {
  return {int(d.layer), d.order, position};
}

std::vector<int> treePath(const SceneObject& o) {
  std::vector<int> path;
  for (const SceneObject* p = &o; p; p = p->parent()) path.push_back(p->siblingIndex());
  return {path.rbegin(), path.rend()};
}

bool drawnAbove(const SceneObject& a, const SceneObject& b) {
  const StackKey ka = topPicture(a), kb = topPicture(b);
  if (ka != kb) return ka > kb;
  return treePath(a) > treePath(b);
}

}  // namespace trigon::draw
