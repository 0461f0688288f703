// The browser host: the page's canvas sized to the device pixel ratio, pointer events (first
// touch only), WebAudio, localStorage, Intl, and the engine's frame on the page's animation
// frames, redrawn only when the picture changed; while nothing moves it asks for no frames at
// all until an event or the engine's next deadline. Built with Emscripten only.
//
//   BrowserHost& host = BrowserHost::open();
//   setup.openLevel = levelFromCode(host.addressFragment(), &why);  // when there is one
//   setupPlayedGame(host.engine(), setup);
//   startGame(host.engine(), setup);
//   host.run();  // returns at once; the page keeps calling frames
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/hosts/browser/ambient_overlay.h"
#include "platform/hosts/browser/browser_device.h"
#include "platform/hosts/browser/canvas_2d.h"
#include "platform/hosts/browser/web_audio_sink.h"
#include "platform/input/back_history.h"
#include "platform/present/presenter.h"

namespace trigon {

class BrowserHost {
 public:
  // The page's one host; it lives as long as the page.
  static BrowserHost& open();

  Engine& engine() { return *engine_; }
  // A read-only view of the game for the page's end-to-end tests: `query` in, JSON text out.
  // The page offers it as trigonTest.query(text).
  void setProbe(std::function<std::string(std::string_view query)> probe) {
    probe_ = std::move(probe);
  }
  void run();
  // What follows "#" in the page's address: a level code when the page was opened from a link.
  std::string addressFragment() const;

  // Page callbacks.
  void pointer(int kind, float x, float y, int id);
  void resize(int widthPx, int heightPx, float safeTopPx, float safeBottomPx, float pixelRatio);
  void redraw();
  // Asks for animation frames again (they stop while nothing moves).
  void wake(bool fromTimer = false);
  bool frame(double nowMs);
  // The next frame of ambient motion is due.
  void ambientFrame();
  std::string probe(std::string_view query) const;
  // For the page's checks: the shown frame replayed whole over the kept picture (the backdrop
  // drawn afresh, not copied), and how the frames were repainted so far (on the page and on
  // the ambient overlay), as JSON.
  void repaintWhole();
  std::string repaintCounts() const;
  // The page arrived at a history entry of this depth (Back, Forward, or our own move).
  void historyArrived(int depth);
  void undo();

 private:
  BrowserHost();
  void applyHistory(BackHistory::Step step);
  // Repaints the frame the presenter drew: ambient motion on the overlay, the rest on the page.
  void present(const present::Repaint& repaint, bool ambient);

  BrowserDevice device_;
  sound::WebAudioSink audio_;
  std::unique_ptr<Engine> engine_;
  draw::Canvas2D canvas_;
  draw::Canvas2DKeptLayer backdrop_{0}, still_{1};
  draw::AmbientOverlay overlay_;
  present::Presenter presenter_{&canvas_};
  std::function<std::string(std::string_view)> probe_;
  double lastMs_ = -1;
  long overlayRepaints_ = 0;
  bool firstFrameShown_ = false;
  bool looping_ = false;
  int timer_ = 0;
  BackHistory history_;
};

}  // namespace trigon
