// Text through Cairo with the embedded DejaVu faces: shared by every canvas that needs glyphs.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/draw/canvas.h"

namespace trigon::draw {

// The process-wide face for the embedded regular or bold font; never destroyed.
cairo_font_face_t* dejavuFace(bool bold);

// Selects the face and size of `style` on `cr`, with unhinted metrics so that widths scale
// exactly with the size and do not jump while a label grows in an animation.
void selectTextFont(cairo_t* cr, const TextStyle& style);

// Advance width and line height (ascent + descent) of one line of text.
Vec2 measureTextWith(cairo_t* cr, std::string_view utf8, const TextStyle& style);

// Draws one line with `anchor` at its vertical middle and left, centre or right end.
void drawTextWith(cairo_t* cr, std::string_view utf8, Vec2 anchor, const TextStyle& style);

// One line of text rasterised in white with straight (not premultiplied) alpha, so that a
// host can tint it with any colour when it blits.
struct TextImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;  // 0xAARRGGBB, row-major, no padding
  Vec2 anchorOffset;                // where a left-aligned anchor lies inside the image, in pixels
  float advance = 0;                // the measured width, for centre and right alignment
};

TextImage rasteriseText(std::string_view utf8, const TextStyle& style);

}  // namespace trigon::draw
