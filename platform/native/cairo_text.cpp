// Loads the embedded fonts once per process and lays out single lines of text with Cairo.
#include "platform/native/cairo_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <cairo-ft.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/resources/embedded.h"

namespace trigon::draw {
namespace {

struct FontFaces {
  FT_Library library = nullptr;
  cairo_font_face_t* faces[2] = {nullptr, nullptr};
};

cairo_font_face_t* loadFace(FT_Library library, std::string_view bytes) {
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                         static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
    throw std::runtime_error("the embedded font could not be read");
  }
  return cairo_ft_font_face_create_for_ft_face(face, 0);
}

const FontFaces& fontFaces() {
  // The embedded bytes live as long as the process, so FreeType may read them in place.
  static const FontFaces faces = [] {
    FontFaces f;
    if (FT_Init_FreeType(&f.library) != 0) throw std::runtime_error("FreeType did not start");
    f.faces[0] = loadFace(f.library, embedded::font_dejavu_sans());
    f.faces[1] = loadFace(f.library, embedded::font_dejavu_sans_bold());
    return f;
  }();
  return faces;
}

// Cairo's toy text API stops at the first NUL, so the view is copied to a terminated string.
std::string terminated(std::string_view utf8) {
  return std::string(utf8.substr(0, utf8.find('\0')));
}

}  // namespace

cairo_font_face_t* dejavuFace(bool bold) {
  return fontFaces().faces[bold ? 1 : 0];
}

void selectTextFont(cairo_t* cr, const TextStyle& style) {
  cairo_set_font_face(cr, dejavuFace(style.bold));
  cairo_set_font_size(cr, std::max(style.sizePx, 0.01f));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

Vec2 measureTextWith(cairo_t* cr, std::string_view utf8, const TextStyle& style) {
  selectTextFont(cr, style);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  cairo_text_extents_t text;
  cairo_text_extents(cr, terminated(utf8).c_str(), &text);
  return {static_cast<float>(text.x_advance), static_cast<float>(font.ascent + font.descent)};
}

void drawTextWith(cairo_t* cr, std::string_view utf8, Vec2 anchor, const TextStyle& style) {
  const std::string text = terminated(utf8);
  if (text.empty()) return;
  selectTextFont(cr, style);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  double x = anchor.x;
  if (style.align == HAlign::Center) x -= extents.x_advance / 2;
  if (style.align == HAlign::Right) x -= extents.x_advance;
  // The line box (ascent over descent) is centred on the anchor, which puts the middle of
  // capitals within a few percent of the anchor for DejaVu.
  const double baseline = anchor.y + (font.ascent - font.descent) / 2;
  const Color& c = style.color;
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
  cairo_move_to(cr, x, baseline);
  cairo_show_text(cr, text.c_str());
  cairo_new_path(cr);
}

TextImage rasteriseText(std::string_view utf8, const TextStyle& style) {
  TextImage image;
  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* measure = cairo_create(probe);
  const Vec2 size = measureTextWith(measure, utf8, style);
  cairo_text_extents_t ink;
  const std::string text = terminated(utf8);
  cairo_text_extents(measure, text.c_str(), &ink);
  cairo_destroy(measure);
  cairo_surface_destroy(probe);

  // Glyphs may reach past the advance box (italic-like overhangs, accents), so the image
  // covers both the line box and the ink, plus a pixel of anti-aliasing on every side.
  const double left = std::floor(std::min(0.0, ink.x_bearing)) - 1;
  const double right = std::ceil(std::max<double>(size.x, ink.x_bearing + ink.width)) + 1;
  image.width = std::max(1, static_cast<int>(right - left));
  image.height = std::max(1, static_cast<int>(std::ceil(size.y)) + 2);
  const TextStyle white{style.sizePx, Color{1, 1, 1, 1}, HAlign::Left, style.bold};
  image.anchorOffset = {static_cast<float>(-left), image.height / 2.0f};
  image.advance = size.x;

  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_t* cr = cairo_create(surface);
  drawTextWith(cr, text, image.anchorOffset, white);
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  image.argb.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < image.width; ++x) {
      // White premultiplied by coverage has r = g = b = a; the alpha alone is the coverage.
      const std::uint32_t alpha = row[x] >> 24;
      image.argb[static_cast<std::size_t>(y) * image.width + x] = (alpha << 24) | 0xffffffu;
    }
  }
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace trigon::draw
