// The present step every host shares: the engine's frame is drawn into a list, compared with
// the picture on screen, and only the part that changed is replayed onto the host's canvas.
// A host writes its loop, its canvas, its sound sink and its input; never this. A host that
// can keep a picture off screen lends it for the frame's backdrop, which is then drawn once and
// copied for every repaint until it changes.
//
//   Presenter presenter(&canvas);               // the canvas also measures text
//   presenter.keepBackdropIn(&layer);           // optional: a KeptLayer beside the canvas
//   if (auto repaint = presenter.draw(engine, w, h)) {
//     ...                                        // e.g. aim the renderer at the kept picture
//     presenter.repaint(canvas, *repaint);
//   }
#pragma once
#include <optional>

#include "platform/draw/draw_list.h"
#include "platform/draw/kept_layer.h"

namespace trigon {

class Engine;

namespace present {

// What a frame needs repainted on the kept picture.
struct Repaint {
  draw::RectPx area;
  // The whole picture: the first frame, a new size, or a picture the host no longer trusts.
  bool whole = false;
};

class Presenter {
 public:
  explicit Presenter(draw::Canvas* measurer = nullptr);

  // The next frame repaints the whole picture (an exposed or resized window, lost textures, a
  // web font that arrived, a canvas that cannot keep its picture).
  void invalidate() { trusted_ = false; }

  // The canvas keeps no picture between frames (a renderer without target textures): a frame
  // that changed anything is repainted whole.
  void canvasKeepsNoPicture() { keeps_ = false; }

  // The backdrop is drawn into `layer` (null: none) once it stayed the same over two frames,
  // and copied from there for every repaint while it stays so.
  void keepBackdropIn(draw::KeptLayer* layer);
  // A second layer (null: none) for the longest part of the frame, from the bottom, that
  // stayed the same over several repaints: all but a carried tile, say. It is drawn anew once
  // another part stays the same for as long, and copied while the frame starts with it.
  void keepStillIn(draw::KeptLayer* layer);
  // The kept layers lost their pictures (lost textures): they are drawn again when needed.
  void forgetBackdrop() { backdropKept_ = false, stillCommands_ = 0; }

  // Draws the engine's scene at `width` x `height` pixels and says what differs from the
  // picture shown; nothing when the frame looks exactly like it.
  std::optional<Repaint> draw(Engine& engine, int width, int height);
  // Replays the drawn frame onto `target` (the kept picture) within the repaint's area, and
  // keeps the frame as the one shown. `repaint` is what draw returned for this frame.
  void repaint(draw::Canvas& target, const Repaint& repaint);

  // The frame on screen (empty, of width 0, before the first repaint): screenshots replay it.
  const draw::DrawList& shown() const { return shown_; }
  // Frames repainted so far, whole and in part, and the last repaint (for the hosts' checks).
  long wholeRepaints() const { return whole_; }
  long partialRepaints() const { return partial_; }
  const Repaint& lastRepaint() const { return last_; }
  // How often the backdrop and the still part were drawn into their layers, and how many
  // repaints copied a kept layer.
  long backdropsDrawn() const { return backdropsDrawn_; }
  long stillsDrawn() const { return stillsDrawn_; }
  long keptCopies() const { return keptCopies_; }

 private:
  // Whether this frame's backdrop is in the kept layer, drawing it there when it is worth it.
  bool backdropInLayer();
  // Whether the frame starts with the still layer's commands, drawing it anew when worth it.
  bool stillInLayer(std::size_t sameStart);
  void copyAndReplayFrom(draw::KeptLayer& layer, std::size_t first, draw::Canvas& target,
                         const Repaint& repaint);

  draw::DrawList next_, shown_, kept_, still_;
  draw::KeptLayer* layer_ = nullptr;
  draw::KeptLayer* stillLayer_ = nullptr;
  bool backdropKept_ = false;      // the layer holds kept_'s backdrop
  std::size_t stillCommands_ = 0;  // the still layer holds still_'s first ones; 0: nothing
  std::size_t lastSameStart_ = 0;  // what the frame before had in common with the one before it
  int steadyRepaints_ = 0;         // repaints in a row with that in common
  bool trusted_ = false;
  bool keeps_ = true;
  long whole_ = 0, partial_ = 0, backdropsDrawn_ = 0, stillsDrawn_ = 0, keptCopies_ = 0;
  Repaint last_{};
};

}  // namespace present
}  // namespace trigon
