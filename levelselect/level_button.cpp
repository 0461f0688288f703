// Builds the friendly, rounded level button and its padlock from our own vector shapes.
#include "levelselect/level_button.h"

#include <string>

#include "artwork/icons.h"
#include "platform/draw/picture.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace trigon {
namespace {

constexpr float kRadius = 40;
constexpr float kDepth = 10;  // the darker rim below the face that makes it look pressable
constexpr Color kFace = Color::rgb(0xffb238);
constexpr Color kFaceRim = Color::rgb(0xd9822b);
constexpr Color kNumber = Color::rgb(0x3d2400);  // dark ink: white on amber is hard to read
constexpr Color kLockFace = Color::rgb(0x8c93a8, 0.94f);
constexpr Color kLockRim = Color::rgb(0x5d6478);
constexpr Color kPadlock = Color::rgb(0xf4f5fa);
constexpr Color kLockedNumber = Color::rgb(0x1e2130);  // small and quiet, yet readable
constexpr Color kDoneBadge = Color::rgb(0x1f9d5c);     // dark enough for a white tick
constexpr Color kDoneTick = Color::rgb(0xffffff);
constexpr Color kNextRing = Color::rgb(0xffffff);
constexpr float kMarkSide = 24;
constexpr float kMarkSpacing = 30;
constexpr float kFaintMark = 0.22f;  // alpha of a mark the level does not have

Picture& addPicture(SceneObject& o, std::vector<Vec2> points, Color color) {
  auto& p = o.addComponent<Picture>(std::move(points), color);
  p.layer = Layer::Ui;
  return p;
}

// Icons are drawn in a y-down unit box; UI objects are y-up, so the parts are flipped.
void addIcon(SceneObject& o, draw::IconId id, float size, Color color) {
  for (const draw::IconPart& part : draw::makeIcon(id)) {
    std::vector<Vec2> pts;
    pts.reserve(part.points.size());
    for (Vec2 p : part.points) pts.push_back({p.x * size, -p.y * size});
    const Color c = draw::tinted(color, part.tint);
    Picture& pic = addPicture(o, std::move(pts), part.filled ? c : c.withAlpha(0));
    if (!part.filled) {
      pic.edgeColor = c;
      pic.edgeWidth = part.strokeWidth * size;
    }
  }
}

}  // namespace

SceneObject& makeLevelButtonTemplate(Scene& scene) {
  const float s = kLevelButtonSize;
  SceneObject& root = scene.createTemplate("LevelButton");
  root.addComponent<Button>(Vec2{s, s});

  SceneObject& face = scene.create("Face", &root);
  addPicture(face, Picture::roundedRect(s, s, kRadius, {0, -kDepth / 2}), kFaceRim);
  Picture& top =
      addPicture(face, Picture::roundedRect(s, s - kDepth, kRadius, {0, kDepth / 2}), kFace);
  top.edgeColor = Color::rgb(0xffd27a);
  top.edgeWidth = 3;
  SceneObject& number = scene.create("Number", &face);
  auto& label = number.addComponent<TextLabel>("1", 76, kNumber);
  label.layer = Layer::Ui;
  label.bold = true;
  label.offset = {0, kDepth / 2 + 12};  // on the raised face, above the rim and the marks

  // Three small triangles in the game's own shape, under the number.
  SceneObject& marks = scene.create("Marks", &face);
  marks.setLocalPosition({0, -s * 0.3f, 0});
  for (int i = 0; i < 3; ++i) {
    SceneObject& mark = scene.create("Mark" + std::to_string(i), &marks);
    mark.setLocalPosition({(float(i) - 1) * kMarkSpacing, 0, 0});
    addPicture(mark,
               {{-kMarkSide / 2, -kMarkSide * 0.43f},
                {kMarkSide / 2, -kMarkSide * 0.43f},
                {0, kMarkSide * 0.43f}},
               kNumber);
  }
  marks.setActive(false);

  SceneObject& lock = scene.create("Lock", &root);
  addPicture(lock, Picture::roundedRect(s, s, kRadius, {0, -kDepth / 2}), kLockRim);
  addPicture(lock, Picture::roundedRect(s, s - kDepth, kRadius, {0, kDepth / 2}), kLockFace);
  // The padlock over the level's number, dimmed: after a scroll the player still sees where in
  // the hundred the locks stand.
  SceneObject& padlock = scene.create("Padlock", &lock);
  padlock.setLocalPosition({0, kDepth / 2 + s * 0.14f, 0});
  addIcon(padlock, draw::IconId::Lock, s * 0.46f, kPadlock);
  SceneObject& lockedNumber = scene.create("LockedNumber", &lock);
  auto& dim = lockedNumber.addComponent<TextLabel>("1", 46, kLockedNumber);
  dim.layer = Layer::Ui;
  dim.bold = true;
  dim.offset = {0, kDepth / 2 - s * 0.25f};
  lock.setActive(false);

  // A completed level wears a tick in its top corner.
  SceneObject& done = scene.create("Done", &root);
  done.setLocalPosition({s * 0.36f, s * 0.36f, 0});
  Picture& badge = addPicture(done, Picture::circle(s * 0.17f), kDoneBadge);
  badge.edgeColor = kDoneTick;
  badge.edgeWidth = 5;
  addIcon(done, draw::IconId::Check, s * 0.22f, kDoneTick);
  done.setActive(false);

  // The level to play next stands out with a bright ring around it.
  SceneObject& next = scene.create("Next", &root);
  const float ring = s + 26;
  Picture& halo =
      addPicture(next, Picture::roundedRect(ring, ring, kRadius + 13), kNextRing.withAlpha(0));
  halo.edgeColor = kNextRing;
  halo.edgeWidth = 9;
  next.setActive(false);
  return root;
}

void showDifficultyMarks(SceneObject& button, int marks) {
  SceneObject* shown = nullptr;
  if (button.childCount() > 0)
    for (SceneObject* c : button.child(0).children())
      if (c->name() == "Marks") shown = c;
  if (!shown) return;
  shown->setActive(marks > 0);
  for (int i = 0; i < int(shown->childCount()); ++i)
    if (auto* p = shown->child(i).getComponent<Picture>())
      p->color = kNumber.withAlpha(i < marks ? 1.0f : kFaintMark);
}

SceneObject* findLevelButton(SceneObject& stage, int level) {
  const std::string name = std::to_string(level);
  auto walk = [&name](auto& self, SceneObject& o) -> SceneObject* {
    if (o.name() == name && o.getComponent<Button>()) return &o;
    for (SceneObject* c : o.children())
      if (SceneObject* f = self(self, *c)) return f;
    return nullptr;
  };
  return walk(walk, stage);
}

}  // namespace trigon
