// The game's button icons, built from polygons so that every host draws them crisply at any
// size with its own fills and strokes.
#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/draw/shapes.h"

namespace trigon::draw {

enum class IconId {
  SoundOn,
  SoundOff,
  Hint,
  Restart,
  Reload,
  Home,
  Back,
  Background,
  Lock,
  Diamond,
  Star,
  Play,
  Close,
  Check,
};

inline constexpr IconId kAllIcons[] = {
    IconId::SoundOn, IconId::SoundOff, IconId::Hint,       IconId::Restart, IconId::Reload,
    IconId::Home,    IconId::Back,     IconId::Background, IconId::Lock,    IconId::Diamond,
    IconId::Star,    IconId::Play,     IconId::Close,      IconId::Check,
};

// One shape of an icon, in the icon's unit box: x and y from -0.5 to 0.5, y down like the
// canvas, the centre at the origin.
struct IconPart {
  Polygon points;
  bool filled = true;
  float strokeWidth = 0;  // outlines only, in unit-box units
  // How far the part's colour moves from the icon colour: towards white when positive,
  // towards black when negative (gem facets, a lock's keyhole).
  float tint = 0;
};

using Icon = std::vector<IconPart>;

// Parts in drawing order, bottom first.
Icon makeIcon(IconId id);
std::string_view iconName(IconId id);

Color tinted(Color base, float tint);

// Draws the icon centred in `rect`, scaled to its shorter side, in `color` and its tints.
void drawIcon(Canvas& canvas, const Icon& icon, RectPx rect, Color color);
void drawIcon(Canvas& canvas, IconId id, RectPx rect, Color color);

}  // namespace trigon::draw
