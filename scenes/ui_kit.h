// Small builders for the screens: UI objects, panels, labels and buttons in one friendly look.
#pragma once
#include <functional>
#include <string>

#include "artwork/icons.h"
#include "platform/draw/picture.h"
#include "platform/scene/scene.h"

namespace trigon::ui {

// The game's UI colours.
namespace colours {
inline constexpr Color kInk = Color::rgb(0x1d2340);
inline constexpr Color kText = Color::rgb(0xffffff);
inline constexpr Color kSoftText = Color::rgb(0xd9e2ff);
inline constexpr Color kButton = Color::rgb(0x4a5ae8);
inline constexpr Color kButtonDark = Color::rgb(0x3a48c4);
inline constexpr Color kAccent = Color::rgb(0xffb930);
inline constexpr Color kAccentDark = Color::rgb(0xd68a00);
inline constexpr Color kGood = Color::rgb(0x1b7a43);
inline constexpr Color kPanel = Color::rgb(0xffffff);
inline constexpr Color kPanelInk = Color::rgb(0x2b2f4a);
inline constexpr Color kShadow = Color{0, 0, 0, 0.22f};
inline constexpr Color kBadge = Color::rgb(0xd12a4a);
// The daily panel's marks of the days solved and not.
inline constexpr Color kDaySolved = Color::rgb(0x1b7a43);
inline constexpr Color kDayMissed = Color::rgb(0xd5d8e6);
// The hint's badge once the hint is spent.
inline constexpr Color kBadgeSpent = Color::rgb(0x4a4e60);
inline constexpr Color kBadgeSpentInk = Color::rgb(0xe6e8f0);
// Text and icons on a face of colour `face`: white or dark ink, whichever reads better.
Color inkOn(Color face);
}  // namespace colours

SceneObject& object(Scene& scene, SceneObject* parent, std::string name, Vec2 pos = {});
// A rounded rectangle with a soft drop shadow below it.
Picture& panel(SceneObject& o, Vec2 size, Color color, float radius, int order = 0,
               bool shadow = true);
TextLabel& label(SceneObject& o, std::string text, float size, Color color, bool bold = false,
                 int order = 2);
// A round button with an icon; `onPress` is bound to its press.
SceneObject& iconButton(Scene& scene, SceneObject* parent, std::string name, Vec2 pos,
                        draw::IconId icon, float diameter, Color face,
                        std::function<void()> onPress, int order = 0);
// The sound switch: an object with two faces, child 0 "On" and child 1 "Off", shown one at a
// time by showSoundSetting; either face takes the press.
SceneObject& soundSwitch(Scene& scene, SceneObject* parent, std::string name, Vec2 pos,
                         float diameter, const std::function<void()>& onPress);
// A wide rounded button with a caption (and an optional icon on its left).
SceneObject& textButton(Scene& scene, SceneObject* parent, std::string name, Vec2 pos, Vec2 size,
                        std::string caption, Color face, std::function<void()> onPress,
                        int icon = -1, int order = 0);
// The game's mark (a triangle of four coloured triangles) as pictures on `o`, `side` canvas
// units wide.
void gameMark(SceneObject& o, float side, float edgeWidth, int order = 0);

// A full-screen backdrop: a vertical gradient of bands with soft shapes, large enough to fill
// any window shape.
void backdrop(SceneObject& o, Color top, Color bottom, Color shapes, unsigned seed);

}  // namespace trigon::ui
