// Canvas commands as small calls into the page's CanvasRenderingContext2D.
#include "platform/hosts/browser/canvas_2d.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace trigon::draw {
namespace {

// DejaVu Sans line metrics (of the em): the line box is centred on a text's anchor.
constexpr float kAscent = 0.928f;
constexpr float kDescent = 0.236f;
// More distinct strings than a few screens show, few enough to keep the table small.
constexpr std::size_t kMaxMeasuredTexts = 512;

// clang-format off
EM_JS(void, js_canvas_size, (int w, int h), {
  const c = Module.canvas;
  if (c.width !== w) c.width = w;
  if (c.height !== h) c.height = h;
  const g = c.getContext("2d", {alpha: false});
  g.trigonFont = undefined;  // a new size resets the context's state
  g.lineJoin = "round";
  g.lineCap = "round";
  // Drawing goes to the page's canvas unless aimed elsewhere (the ambient overlay).
  Module.g2d = Module.pageG2d = Module.targetG2d = g;
});

// A kept layer's canvas, made at its first use; a new size empties it.
EM_JS(int, js_layer_size, (int id, int w, int h), {
  const kept = Module.keptLayers || (Module.keptLayers = []);
  if (!kept[id]) {
    const c = typeof OffscreenCanvas === "function" ? new OffscreenCanvas(w, h) : document.createElement("canvas");
    const g = c.getContext("2d", {alpha: false});
    if (!g) return 0;
    kept[id] = {canvas: c, g2d: g, image: null};
  }
  const c = kept[id].canvas;
  if (c.width !== w) c.width = w;
  if (c.height !== h) c.height = h;
  const g = kept[id].g2d;
  g.trigonFont = undefined;
  g.lineJoin = "round";
  g.lineCap = "round";
  Module.g2d = g;
  return 1;
});

// The drawn layer becomes an image of its own: drawn from, a canvas would be snapshotted anew
// at every copy, an image bitmap is not.
EM_JS(void, js_layer_end, (int id), {
  const layer = Module.keptLayers[id];
  if (layer.image && layer.image.close) layer.image.close();
  layer.image = layer.canvas.transferToImageBitmap ? layer.canvas.transferToImageBitmap() : layer.canvas;
  Module.g2d = Module.targetG2d || Module.pageG2d;
});

// A plain copy: a kept layer starts with the opaque backdrop, so laying it over leaves exactly
// its pixels. Where the area lies on whole pixels, the layer is laid down whole under a clip to
// it: Chromium draws a part of a picture by its own slower way (a tenth of a millisecond for the
// menu pulse's overlay, about one for a carried tile's area, against a fiftieth for the whole
// picture clipped), with the same pixels when nothing is scaled.
EM_JS(void, js_layer_copy, (int id, float x, float y, float w, float h), {
  const layer = Module.keptLayers && Module.keptLayers[id];
  if (!layer || !layer.image) return;
  const g = Module.g2d;
  if (![x, y, w, h].every(Number.isInteger)) {
    g.drawImage(layer.image, x, y, w, h, x, y, w, h);
    return;
  }
  g.save();
  g.beginPath();
  g.rect(x, y, w, h);
  g.clip();
  g.drawImage(layer.image, 0, 0);
  g.restore();
});

// An opaque colour is laid over (the same pixels on this opaque canvas as a copy): Chromium may
// take a full-canvas "copy" for the start of a new picture and drop the drawing still queued
// before it, whatever the clip, which loses the rest of a partly repainted frame.
EM_JS(void, js_clear, (float r, float g, float b, float a), {
  const x = Module.g2d;
  x.save();
  x.setTransform(1, 0, 0, 1, 0, 0);
  x.globalCompositeOperation = a >= 1 ? "source-over" : "copy";
  x.fillStyle = "rgba(" + Math.round(r * 255) + "," + Math.round(g * 255) + "," + Math.round(b * 255) + "," + a + ")";
  x.fillRect(0, 0, x.canvas.width, x.canvas.height);
  x.restore();
});

EM_JS(void, js_path, (const float* points, int count, int closed), {
  const x = Module.g2d;
  const p = HEAPF32.subarray(points >> 2, (points >> 2) + count * 2);
  x.beginPath();
  x.moveTo(p[0], p[1]);
  for (let i = 2; i < p.length; i += 2) x.lineTo(p[i], p[i + 1]);
  if (closed) x.closePath();
});

EM_JS(void, js_fill, (float r, float g, float b, float a), {
  const x = Module.g2d;
  x.fillStyle = "rgba(" + Math.round(r * 255) + "," + Math.round(g * 255) + "," + Math.round(b * 255) + "," + a + ")";
  x.fill();
});

EM_JS(void, js_stroke, (float r, float g, float b, float a, float width), {
  const x = Module.g2d;
  x.strokeStyle = "rgba(" + Math.round(r * 255) + "," + Math.round(g * 255) + "," + Math.round(b * 255) + "," + a + ")";
  x.lineWidth = width;
  x.stroke();
});

EM_JS(void, js_font, (float size, int bold), {
  // Setting a font parses it, even the same one again: it is set only when it changes (a
  // restore of the context's state forgets which was set).
  const x = Module.g2d;
  const font = (bold ? "bold " : "") + size + "px TrigonSans, 'DejaVu Sans', sans-serif";
  if (x.trigonFont !== font) {
    x.font = font;
    x.trigonFont = font;
  }
});

// The text is drawn in the font last set, scaled by `scale` about its start.
EM_JS(void, js_text, (const char* text, int length, float x, float y, float scale, float r, float g, float b, float a), {
  const c = Module.g2d;
  c.fillStyle = "rgba(" + Math.round(r * 255) + "," + Math.round(g * 255) + "," + Math.round(b * 255) + "," + a + ")";
  c.textBaseline = "alphabetic";
  c.textAlign = "left";
  if (scale === 1) {
    c.fillText(UTF8ToString(text, length), x, y);
    return;
  }
  c.save();
  c.translate(x, y);
  c.scale(scale, scale);
  c.fillText(UTF8ToString(text, length), 0, 0);
  c.restore();
});

EM_JS(float, js_measure, (const char* text, int length), {
  return Module.g2d.measureText(UTF8ToString(text, length)).width;
});

EM_JS(void, js_push_clip, (float x, float y, float w, float h), {
  const c = Module.g2d;
  c.save();
  c.beginPath();
  c.rect(x, y, w, h);
  c.clip();
});

EM_JS(void, js_pop_clip, (), {
  Module.g2d.restore();
  Module.g2d.trigonFont = undefined;
});
// clang-format on

std::unordered_map<std::string, float>& measuredAdvances() {
  static std::unordered_map<std::string, float> advances;
  return advances;
}

}  // namespace

void Canvas2D::forgetTextMeasures() {
  measuredAdvances().clear();
}

void Canvas2D::setSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  if (surface_ == Surface::Page) js_canvas_size(width_, height_);
}

Canvas* Canvas2DKeptLayer::begin(int width, int height) {
  layer_.setSize(width, height);
  made_ = js_layer_size(id_, layer_.width(), layer_.height()) == 1;
  return made_ ? &layer_ : nullptr;
}

void Canvas2DKeptLayer::end() {
  js_layer_end(id_);
}

void Canvas2DKeptLayer::copy(RectPx area) {
  if (made_ && area.w > 0 && area.h > 0) js_layer_copy(id_, area.x, area.y, area.w, area.h);
}

void Canvas2D::clear(Color c) {
  js_clear(c.r, c.g, c.b, c.a);
}

void Canvas2D::fillPolygon(std::span<const Vec2> points, Color c) {
  if (points.size() < 3 || c.a <= 0) return;
  js_path(&points[0].x, int(points.size()), 1);
  js_fill(c.r, c.g, c.b, c.a);
}

void Canvas2D::strokePolygon(std::span<const Vec2> points, Color c, float widthPx, bool closed) {
  if (points.size() < 2 || c.a <= 0 || widthPx <= 0) return;
  js_path(&points[0].x, int(points.size()), closed ? 1 : 0);
  js_stroke(c.r, c.g, c.b, c.a, widthPx);
}

// Texts are set in fonts of whole pixels and scaled to their size. A font of a size the page has
// not used yet costs Chromium more than a whole frame's drawing (a pulsing caption takes another
// size in every frame), while a few whole sizes are looked up again.
float Canvas2D::fontSizeFor(float sizePx) {
  return std::max(1.0f, std::round(sizePx));
}

void Canvas2D::drawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) {
  if (utf8.empty() || style.color.a <= 0) return;
  const float size = std::max(style.sizePx, 0.01f);
  const float advance = this->advance(utf8, size, style.bold);
  const float font = fontSizeFor(size);
  js_font(font, style.bold ? 1 : 0);
  float x = anchor.x;
  if (style.align == HAlign::Center) x -= advance / 2;
  if (style.align == HAlign::Right) x -= advance;
  const float baseline = anchor.y + (kAscent - kDescent) * size / 2;
  const Color& c = style.color;
  js_text(utf8.data(), int(utf8.size()), x, baseline, size / font, c.r, c.g, c.b, c.a);
}

Vec2 Canvas2D::measureText(std::string_view utf8, const TextStyle& style) {
  const float size = std::max(style.sizePx, 0.01f);
  return {advance(utf8, size, style.bold), (kAscent + kDescent) * size};
}

float Canvas2D::advance(std::string_view utf8, float size, bool bold) {
  if (utf8.empty()) return 0;
  // Measured in the whole-pixel font the text is drawn in and scaled as it is drawn, so the
  // measure is the drawn width, and a pulsing caption is measured a few times, not every frame.
  const float font = fontSizeFor(size);
  std::string key(utf8);
  key += '\x1f';
  key += std::to_string(int(font));
  key += bold ? 'b' : 'r';
  const float scale = size / font;
  auto& advances = measuredAdvances();
  if (auto it = advances.find(key); it != advances.end()) return it->second * scale;
  js_font(font, bold ? 1 : 0);
  const float width = js_measure(utf8.data(), int(utf8.size()));
  if (advances.size() >= kMaxMeasuredTexts) advances.clear();
  advances.emplace(std::move(key), width);
  return width * scale;
}

void Canvas2D::pushClip(RectPx r) {
  js_push_clip(r.x, r.y, std::max(0.0f, r.w), std::max(0.0f, r.h));
  ++clipDepth_;
}

void Canvas2D::popClip() {
  if (clipDepth_ == 0) return;
  js_pop_clip();
  --clipDepth_;
}

}  // namespace trigon::draw
