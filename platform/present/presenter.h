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
#include <vector>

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
  // A second layer (null: none) for all of the frame that stays the same: all but a carried
  // tile, its shadow and the preview under it, say, the tray and the buttons above them
  // included. What moved is drawn over it, as long as nothing it holds lies above that where it
  // reaches. It is drawn anew when it could not be used, or left much unchanged to draw, for
  // several repaints in a row.
  void keepStillIn(draw::KeptLayer* layer);
  // The kept layers lost their pictures (lost textures): they are drawn again when needed.
  void forgetBackdrop() { backdropKept_ = false, stillKept_ = false; }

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
  // Whether the frame can be drawn over the still layer, drawing it anew when worth it.
  bool stillInLayer();
  // Whether the still layer stands for part of this frame: skip_ then marks that part.
  bool overStill();
  void drawStill();
  void ageCommands();
  // Copies the repaint's area from `layer` onto `target` and replays over it what the layer
  // does not hold: `replayOver(area)`, the area null for a whole repaint.
  template <class ReplayOver>
  void copyAndReplay(draw::KeptLayer& layer, draw::Canvas& target, const Repaint& repaint,
                     ReplayOver replayOver);

  draw::DrawList next_, shown_, kept_, still_;
  draw::KeptLayer* layer_ = nullptr;
  draw::KeptLayer* stillLayer_ = nullptr;
  bool backdropKept_ = false;  // the layer holds kept_'s backdrop
  bool stillKept_ = false;     // the still layer holds still_'s commands that inStill_ marks
  std::vector<char> inStill_;  // per command of still_
  std::vector<draw::RectPx> stillReach_;  // per command of still_: what it may touch
  // For the frame being drawn: its commands' counterparts in still_ (or shown_), and which of
  // its commands the still layer stands for; which of still_'s it draws.
  std::vector<int> match_;
  std::vector<char> skip_, used_;
  // Pairs already found, so that a repaint's three pairings look at most commands once. Per
  // command of the frame: one of the frame shown that the changed area found drawn alike, and
  // its counterpart there (shownMatched_: found for this frame). Per command of the frame
  // shown: its counterpart in still_, and the number of the still_ it was paired with (0:
  // none); nextInStill_ is that number for match_. still_ is numbered anew each time it is
  // drawn. known_: the pairs with still_ that follow from both.
  struct Pairing {
    std::vector<int> pairs;
    unsigned long serial = 0;
  };
  std::vector<int> drawnAlike_, shownMatch_, known_;
  Pairing shownInStill_;
  unsigned long stillSerial_ = 1, nextInStill_ = 0;
  bool shownMatched_ = false;
  std::vector<draw::RectPx> above_;  // what the layer holds above the command looked at
  // The clip around each command (draw::DrawList::clipsAround) of the frame and of still_.
  std::vector<int> around_, stillAround_;
  std::size_t stillLeftOver_ = 0;  // commands drawn over the layer that are as in it
  // Per command of the frame being drawn: repaints in a row it was drawn alike (at most a few
  // more than needed); the same for the frame shown until the repaint.
  std::vector<int> ages_, nextAges_;
  int unfitRepaints_ = 0;  // repaints in a row the still layer did not fit
  bool trusted_ = false;
  bool keeps_ = true;
  long whole_ = 0, partial_ = 0, backdropsDrawn_ = 0, stillsDrawn_ = 0, keptCopies_ = 0;
  Repaint last_{};
};

}  // namespace present
}  // namespace trigon
