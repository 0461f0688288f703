// A canvas on SDL2's geometry renderer: fills are triangulated with a one-pixel soft fringe,
// strokes are quad strips, and text comes from Cairo in cached textures.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/native/cairo_canvas.h"

namespace trigon::draw {

class SdlCanvas : public Canvas {
 public:
  // With `quickFills`, fills on SDL's software renderer are cut and drawn the quicker way to
  // the same pixels; without, they are drawn as on every other renderer.
  explicit SdlCanvas(SDL_Renderer* renderer, bool quickFills = true);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // Call before drawing a frame: picks up the output size (it changes with the window and its
  // pixel density), empties the clip stack and lets long-unused text go.
  void beginFrame();
  // Call after the renderer is aimed at another target within a frame: empties the clip stack.
  void beginTarget();
  // Textures die with a reset render device; the next frame rasterises its text again.
  void dropTextCache();

  int width() const override { return width_; }
  int height() const override { return height_; }
  void clear(Color c) override;
  void fillPolygon(std::span<const Vec2> points, Color c) override;
  void strokePolygon(std::span<const Vec2> points, Color c, float widthPx, bool closed) override;
  void drawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) override;
  Vec2 measureText(std::string_view utf8, const TextStyle& style) override;
  void pushClip(RectPx r) override;
  void popClip() override;

  std::size_t cachedTextCount() const { return texts_.size(); }

 private:
  struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    Vec2 anchorOffset;
    float advance = 0;
    std::uint64_t lastUsedFrame = 0;
  };

  const CachedText* text(std::string_view utf8, const TextStyle& style);
  void evictOldestText();
  void applyClip();
  void addVertex(Vec2 p, Color c);
  // Draws the collected vertices through `indices`; submit draws all and empties the lists.
  void render(std::span<const int> indices);
  void submit();

  SDL_Renderer* renderer_;
  // SDL's software renderer visits each triangle's whole bounding box, and blends through a
  // scratch surface of that size: its fills are cut into triangles that keep those small, and
  // opaque insides are written without blending.
  bool fillsBoundingBoxes_ = false;
  int width_ = 0, height_ = 0;
  std::vector<SDL_Rect> clips_;
  std::unordered_map<std::string, CachedText> texts_;
  std::uint64_t frame_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  CairoCanvas measurer_{1, 1};
};

}  // namespace trigon::draw
