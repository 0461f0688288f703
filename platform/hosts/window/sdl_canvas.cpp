// The SDL2 geometry canvas.
#include "platform/hosts/window/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/draw/triangulate.h"
#include "platform/hosts/window/strip_triangles.h"
#include "platform/native/cairo_text.h"

namespace trigon::draw {
namespace {

// More distinct strings than a screen shows at once, few enough to bound texture memory.
constexpr std::size_t kMaxCachedTexts = 256;
// About five seconds at 60 frames per second.
constexpr std::uint64_t kTextIdleFrames = 300;
// The cache is looked over for idle text once a second or so, not every frame: a pulsing
// caption fills it with a texture for every size it passes through.
constexpr std::uint64_t kTextSweepFrames = 60;

Vec2 normalised(Vec2 v) {
  const float l = std::sqrt(lengthSquared(v));
  return l > 0 ? v * (1.0f / l) : Vec2{};
}

std::uint8_t byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// The offset direction at a corner that keeps both neighbouring edges `1` away, limited so
// that needle-sharp corners do not shoot far out.
Vec2 miter(Vec2 normalIn, Vec2 normalOut) {
  const Vec2 m = normalised(normalIn + normalOut);
  const float cosHalf = std::max(0.3f, dot(m, normalOut));
  return m * (1.0f / cosHalf);
}

std::vector<Vec2> withoutRepeats(std::span<const Vec2> points, bool closed) {
  std::vector<Vec2> out;
  for (const Vec2& p : points) {
    if (out.empty() || lengthSquared(p - out.back()) > 1e-8f) out.push_back(p);
  }
  while (closed && out.size() > 1 && lengthSquared(out.front() - out.back()) <= 1e-8f) {
    out.pop_back();
  }
  return out;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, bool quickFills) : renderer_(renderer) {
  SDL_RendererInfo info{};
  fillsBoundingBoxes_ = quickFills && SDL_GetRendererInfo(renderer, &info) == 0 &&
                        info.name != nullptr && std::string_view(info.name) == "software";
  beginFrame();
}

SdlCanvas::~SdlCanvas() {
  dropTextCache();
}

void SdlCanvas::beginFrame() {
  ++frame_;
  SDL_GetRendererOutputSize(renderer_, &width_, &height_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (frame_ % kTextSweepFrames != 0) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsedFrame > kTextIdleFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlCanvas::beginTarget() {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlCanvas::dropTextCache() {
  for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
  texts_.clear();
}

void SdlCanvas::clear(Color c) {
  SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  if (clips_.empty()) {
    SDL_RenderClear(renderer_);
    return;
  }
  // SDL's clear ignores the clip; inside a clip only the clipped area is replaced, as on
  // every other canvas.
  if (clips_.back().w <= 0 || clips_.back().h <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, &clips_.back());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::addVertex(Vec2 p, Color c) {
  vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y},
                                 SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)},
                                 SDL_FPoint{0, 0}});
}

void SdlCanvas::render(std::span<const int> indices) {
  const bool hidden = !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0);
  if (!hidden && !indices.empty()) {
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices.data(), static_cast<int>(indices.size()));
  }
}

void SdlCanvas::submit() {
  render(indices_);
  vertices_.clear();
  indices_.clear();
}

void SdlCanvas::fillPolygon(std::span<const Vec2> input, Color c) {
  const std::vector<Vec2> points = withoutRepeats(input, true);
  const int n = static_cast<int>(points.size());
  if (n < 3 || c.a <= 0) return;
  std::vector<Triangle> triangles = triangulate(points);
  if (triangles.empty()) return;
  // The edge is smoothed by a band one pixel wide centred on it, fading to transparent: the
  // solid part is the polygon pulled in by half a pixel, which keeps shapes their true size.
  const float outward = signedArea2(points) > 0 ? 1.0f : -1.0f;
  auto normalOf = [&](int from, int to) {
    const Vec2 d = normalised(points[to] - points[from]);
    return Vec2{d.y, -d.x} * outward;
  };
  const Color clear = c.withAlpha(0);
  for (int i = 0; i < n; ++i) {
    const Vec2 m = miter(normalOf((i + n - 1) % n, i), normalOf(i, (i + 1) % n)) * 0.5f;
    addVertex(points[i] - m, c);      // vertex 2i: inner
    addVertex(points[i] + m, clear);  // vertex 2i+1: outer
  }
  if (fillsBoundingBoxes_) {
    // The inner corners as handed to SDL, for a cut it fills faster to the same pixels.
    std::vector<Vec2> inner(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      inner[std::size_t(i)] = {vertices_[std::size_t(2 * i)].position.x,
                               vertices_[std::size_t(2 * i)].position.y};
    }
    Vec2 scale{1, 1};
    SDL_RenderGetScale(renderer_, &scale.x, &scale.y);
    triangles = stripAcross(inner, scale, std::move(triangles));
  }
  for (const Triangle& t : triangles) {
    for (int k : t) indices_.push_back(2 * k);
  }
  if (fillsBoundingBoxes_ && byte(c.a) == 255) {
    // An opaque inside replaces what lies below it: SDL then writes it straight to the
    // target, where blending fills and blends a scratch surface for every triangle. The
    // colours are the same (only a kept layer's alpha, which the window never shows, may
    // differ); the fringe, drawn after it as before, still blends.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    render(indices_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    indices_.clear();
  }
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    indices_.insert(indices_.end(), {2 * i, 2 * i + 1, 2 * j + 1, 2 * i, 2 * j + 1, 2 * j});
  }
  submit();
}

void SdlCanvas::strokePolygon(std::span<const Vec2> input, Color c, float widthPx, bool closed) {
  std::vector<Vec2> points = withoutRepeats(input, closed);
  const int n = static_cast<int>(points.size());
  if (n < 2 || c.a <= 0 || widthPx <= 0) return;
  // Four rows along the line: transparent, solid, solid, transparent. Lines thinner than a
  // pixel keep a one-pixel soft core and lose alpha instead, so hairlines do not flicker.
  const float core = std::max(0.0f, widthPx - 1) / 2;
  const Color solid = widthPx < 1 ? c.withAlpha(c.a * widthPx) : c;
  const Color clear = c.withAlpha(0);
  auto normalAt = [&](int from, int to) {
    const Vec2 d = normalised(points[to] - points[from]);
    return Vec2{-d.y, d.x};
  };
  for (int i = 0; i < n; ++i) {
    Vec2 m;
    const bool first = i == 0, last = i == n - 1;
    if (!closed && first) {
      m = normalAt(0, 1);
    } else if (!closed && last) {
      m = normalAt(n - 2, n - 1);
    } else {
      m = miter(normalAt((i + n - 1) % n, i), normalAt(i, (i + 1) % n));
    }
    addVertex(points[i] + m * (core + 1), clear);
    addVertex(points[i] + m * core, solid);
    addVertex(points[i] - m * core, solid);
    addVertex(points[i] - m * (core + 1), clear);
  }
  const int segments = closed ? n : n - 1;
  for (int s = 0; s < segments; ++s) {
    const int a = 4 * s, b = 4 * ((s + 1) % n);
    for (int row = 0; row < 3; ++row) {
      indices_.insert(indices_.end(),
                      {a + row, b + row, b + row + 1, a + row, b + row + 1, a + row + 1});
    }
  }
  submit();
}

const SdlCanvas::CachedText* SdlCanvas::text(std::string_view utf8, const TextStyle& style) {
  // Colour is applied when blitting, so one texture serves every colour of a label.
  std::string key(utf8);
  key += '\x1f';
  key += std::to_string(std::lround(style.sizePx * 100));
  key += style.bold ? 'b' : 'r';
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsedFrame = frame_;
    return &it->second;
  }
  const TextImage image = rasteriseText(utf8, style);
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, image.argb.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (texts_.size() >= kMaxCachedTexts) evictOldestText();
  auto [it, inserted] = texts_.emplace(
      std::move(key),
      CachedText{texture, image.width, image.height, image.anchorOffset, image.advance, frame_});
  return &it->second;
}

void SdlCanvas::evictOldestText() {
  auto oldest = std::min_element(texts_.begin(), texts_.end(), [](const auto& a, const auto& b) {
    return a.second.lastUsedFrame < b.second.lastUsedFrame;
  });
  if (oldest == texts_.end()) return;
  SDL_DestroyTexture(oldest->second.texture);
  texts_.erase(oldest);
}

void SdlCanvas::drawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) {
  if (utf8.empty() || style.color.a <= 0) return;
  if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
  const CachedText* entry = text(utf8, style);
  if (!entry) return;
  float x = anchor.x - entry->anchorOffset.x;
  if (style.align == HAlign::Center) x -= entry->advance / 2;
  if (style.align == HAlign::Right) x -= entry->advance;
  // Whole pixels keep the glyphs as sharp as Cairo drew them.
  const SDL_Rect dst{static_cast<int>(std::lround(x)),
                     static_cast<int>(std::lround(anchor.y - entry->anchorOffset.y)), entry->width,
                     entry->height};
  const Color& c = style.color;
  SDL_SetTextureColorMod(entry->texture, byte(c.r), byte(c.g), byte(c.b));
  SDL_SetTextureAlphaMod(entry->texture, byte(c.a));
  SDL_RenderCopy(renderer_, entry->texture, nullptr, &dst);
}

Vec2 SdlCanvas::measureText(std::string_view utf8, const TextStyle& style) {
  return measurer_.measureText(utf8, style);
}

void SdlCanvas::pushClip(RectPx r) {
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  const int x1 = static_cast<int>(std::lround(r.x + r.w));
  const int y1 = static_cast<int>(std::lround(r.y + r.h));
  SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (!clips_.empty()) {
    SDL_Rect both;
    if (!SDL_IntersectRect(&clips_.back(), &rect, &both)) both = SDL_Rect{x0, y0, 0, 0};
    rect = both;
  }
  clips_.push_back(rect);
  applyClip();
}

void SdlCanvas::popClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  applyClip();
}

void SdlCanvas::applyClip() {
  // An empty clip is not handed to SDL (some back ends read a zero size as "no clip"); the
  // draw calls skip themselves instead.
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else if (clips_.back().w > 0 && clips_.back().h > 0) {
    SDL_RenderSetClipRect(renderer_, &clips_.back());
  }
}

}  // namespace trigon::draw
