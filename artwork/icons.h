// The game's button icons, built from polygons so that every host draws them crisply at any
// size with its own fills and strokes.
#pragma once
#include <string_view>

#include "platform/draw/icon.h"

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
  Undo,
  Settings,
  Share,
};

inline constexpr IconId kAllIcons[] = {
    IconId::SoundOn,  IconId::SoundOff, IconId::Hint,       IconId::Restart, IconId::Reload,
    IconId::Home,     IconId::Back,     IconId::Background, IconId::Lock,    IconId::Diamond,
    IconId::Star,     IconId::Play,     IconId::Close,      IconId::Check,   IconId::Undo,
    IconId::Settings, IconId::Share,
};

Icon makeIcon(IconId id);
std::string_view iconName(IconId id);

// Draws the icon centred in `rect`, scaled to its shorter side, in `color` and its tints.
void drawIcon(Canvas& canvas, IconId id, RectPx rect, Color color);

}  // namespace trigon::draw
