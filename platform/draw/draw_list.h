// A recorded frame: the commands a scene drew, in pixels. Hosts replay it onto their canvas,
// and only when it differs from the last frame's (an idle screen costs no drawing).
#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/draw/canvas.h"

namespace trigon::draw {

class DrawList : public Canvas {
 public:
  explicit DrawList(int width = 1, int height = 1, Canvas* measurer = nullptr)
      : width_(width), height_(height), measurer_(measurer) {}

  void reset(int width, int height);
  void setMeasurer(Canvas* measurer) { measurer_ = measurer; }

  int width() const override { return width_; }
  int height() const override { return height_; }
  void clear(Color c) override;
  void fillPolygon(std::span<const Vec2> points, Color c) override;
  void strokePolygon(std::span<const Vec2> points, Color c, float widthPx, bool closed) override;
  void drawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) override;
  Vec2 measureText(std::string_view utf8, const TextStyle& style) override;
  void pushClip(RectPx r) override;
  void popClip() override;
  void endBackdrop() override;

  void replay(Canvas& target) const;
  // Replays only what may touch `area`, clipped to it: a host that keeps its last picture
  // repaints just the part that changed.
  void replay(Canvas& target, RectPx area) const;

  // The frame's backdrop: the commands drawn before the mark (the clear among them), none
  // when nothing marked it.
  bool hasBackdrop() const { return backdropEnd_ > 0; }
  // Whether both lists are of one size and draw the same backdrop.
  bool sameBackdrop(const DrawList& o) const;
  void replayBackdrop(Canvas& target) const;
  std::size_t backdropCommands() const { return backdropEnd_; }

  // Replays the commands from `first` on (the backdrop's end, say): all of them, or what may
  // touch `area` (the caller clips), as `replay` does.
  void replayFrom(Canvas& target, std::size_t first) const;
  void replayFrom(Canvas& target, std::size_t first, RectPx area) const;
  bool operator==(const DrawList& o) const;
  size_t commandCount() const { return commands_.size(); }

  // Pairs this list's commands, in order, with those of `o` that draw alike: `match[i]` is the
  // index in `o` of command i's counterpart, or -1. Runs of commands one list has more (a
  // preview shown) are passed over, as are commands drawn differently (a tile moved).
  // `known`, when given, names for some commands one of `o` already found to draw alike
  // (-1: none): those two are not compared again. The pairing is the same either way.
  void alikeIn(const DrawList& o, std::vector<int>& match,
               const std::vector<int>* known = nullptr) const;
  // Replays every command whose `skip` is false, clips always: what is drawn over a kept layer
  // that holds the others. The second replays only what may touch `area` (the caller clips).
  void replayUnless(Canvas& target, const std::vector<char>& skip) const;
  void replayUnless(Canvas& target, const std::vector<char>& skip, RectPx area) const;
  // Whether command `i` draws (a fill, a stroke, a text) or clears; what it may touch (nothing
  // for a clip, or a transparent drawing, which every canvas leaves out).
  bool draws(std::size_t i) const;
  bool clears(std::size_t i) const;
  RectPx reach(std::size_t i) const;
  // For each command, the index of the innermost clip open around it (-1: none).
  void clipsAround(std::vector<int>& around) const;
  // Whether command `i` of this list and command `j` of `o` lie within clips of the same
  // rectangles; `around` and `oAround` are what clipsAround gave for each list.
  bool sameClipsAt(std::size_t i, const std::vector<int>& around, const DrawList& o, std::size_t j,
                   const std::vector<int>& oAround) const;

 private:
  enum class Kind : uint8_t { Clear, Fill, Stroke, Text, PushClip, PopClip };
  struct Command {
    Kind kind;
    Color color;
    uint32_t firstPoint = 0, pointCount = 0;
    float width = 0;
    bool closed = false;
    TextStyle style{};
    uint32_t firstChar = 0, charCount = 0;  // a text's bytes in texts_
    // A clip's rectangle; where a text is anchored, or where a fill or a stroke starts (its
    // first point, the first thing two commands are compared by).
    RectPx rect{};
    // Draws what `o` draws but for the points and the text, which each list stores itself.
    bool looksLike(const Command& o) const;
  };
  // A frame's commands are cleared, copied and compared by the hundred in each frame: none
  // owns anything (its points and text lie in the list's buffers).
  static_assert(std::is_trivially_copyable_v<Command>);
  std::string_view textOf(const Command& c) const {
    return {texts_.data() + c.firstChar, c.charCount};
  }
  // Whether `a` of this list draws what `b` of `o` does, wherever each stores its points.
  bool drawsAlike(const Command& a, const DrawList& o, const Command& b) const;
  friend std::optional<RectPx> changedArea(const DrawList& before, const DrawList& after,
                                           std::vector<int>* alike);
  // The pixels a command may touch (anti-aliased edges and glyph overhangs included).
  RectPx bounds(const Command& c) const;
  void replayCommand(Canvas& target, const Command& c) const;
  void replayRange(Canvas& target, std::size_t from, std::size_t to) const;
  // Whether command `i` draws what `o`'s command `j` does.
  bool drawsAlike(std::size_t i, const DrawList& o, std::size_t j) const;
  // Where `longer` draws differently from `shorter`, with the commands it has more taken as
  // added in runs; nothing when a clip or a clear would differ. `changed` says whether
  // anything differs at all. Each pair of commands found to draw alike goes into `alike`
  // (when given), by the index of the one in `longer` when `byLonger`, else of the shorter's.
  static std::optional<RectPx> alignedArea(const DrawList& shorter, const DrawList& longer,
                                           bool& changed, std::vector<int>* alike, bool byLonger);
  // Replays what may touch `area` within its clips, leaving out the drawing and clearing
  // commands `skip` marks (none when null).
  void replayRange(Canvas& target, std::size_t from, std::size_t to, RectPx area,
                   const std::vector<char>* skip) const;

  int width_, height_;
  Canvas* measurer_;
  std::vector<Command> commands_;
  std::vector<Vec2> points_;
  std::string texts_;  // the texts' bytes, one after another: a command holds no string
  std::size_t backdropEnd_ = 0, backdropPoints_ = 0;  // commands and points of the backdrop
};

// Where `after` draws differently from `before`, in whole pixels within the screen; nothing
// when they draw the same. Commands added or left out count where they draw. Lists of
// another size, or whose clips or clears differ, differ everywhere. `alike`, when given, is
// set per command of `after` to one of `before` found on the way to draw alike (-1: none
// found), for a pairing of the two lists that follows (DrawList::alikeIn).
std::optional<RectPx> changedArea(const DrawList& before, const DrawList& after,
                                  std::vector<int>* alike = nullptr);

}  // namespace trigon::draw
