// The headless host: no window and no audio device; a fixed 60 Hz clock that runs as fast as
// the machine allows, pointer events injected by code, frames drawn off screen on request.
// Every test and every scripted run uses it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/math/vec.h"
#include "platform/present/presenter.h"

namespace trigon {

class PreferenceStore;
class NativeServices;
namespace sound {
class RecordingSink;
}
namespace draw {
class CairoCanvas;
class CairoKeptLayer;
class DrawList;
}  // namespace draw

struct HeadlessConfig {
  int width = 1080;
  int height = 1920;
  // Empty: preferences live in memory only (tests); otherwise the durable store there.
  std::string dataDir;
  // Keep what the audio sink received, for writing a WAV file.
  bool recordAudio = false;
  // Screen pixels per point; 0: taken as a phone whose short side is 390 points (at least 1).
  float pixelRatio = 0;
};

class HeadlessHost {
 public:
  static constexpr double kFrameTime = 1.0 / 60.0;

  explicit HeadlessHost(HeadlessConfig config = {});
  ~HeadlessHost();

  Engine& engine() { return *engine_; }
  PreferenceStore& prefs();
  sound::RecordingSink& audio() { return *audio_; }
  const std::vector<std::string>& openedUrls() const { return urls_; }
  void clearOpenedUrls() { urls_.clear(); }
  // What was put on the clipboard, oldest first: a headless run keeps it here.
  const std::vector<std::string>& copiedTexts() const { return copied_; }

  // Runs frames of 1/60 s.
  void frames(int count = 1);
  // Runs frames until at least `seconds` of game time have passed.
  void run(double seconds);
  // Runs until `seconds` of game time have passed, as a host that sleeps while nothing moves:
  // a stretch in which the engine waits for nothing but a deadline passes in one step of whole
  // frames, so that a long idle replay costs a few frames, not one per 1/60 s.
  void runSkippingIdle(double seconds);
  // Runs frames until `condition` holds or `seconds` of game time have passed; says which.
  bool runUntil(const std::function<bool()>& condition, double seconds);

  // Pointer in screen pixels (y down). Events take effect at the next frame.
  void press(Vec2 px) {
    id_ = Pointer::kMouseId;
    engine_->pointer().press(px, id_);
  }
  // A press of a finger rather than the mouse; its moves and release follow with plain calls.
  void pressFinger(Vec2 px) {
    id_ = kFingerId;
    engine_->pointer().press(px, id_);
  }
  void move(Vec2 px) { engine_->pointer().move(px, id_); }
  void release(Vec2 px) { engine_->pointer().release(px, id_); }
  // Press, several moves over several frames, a short hold, release: as a player drags.
  void drag(Vec2 from, Vec2 to, int steps = 8);
  void tap(Vec2 px);

  // Draws the current scene onto the kept picture, as a screen host would: only what changed
  // since the last present, over the backdrop kept beside it.
  void present();
  // Presents, and writes the kept picture as PNG.
  bool screenshot(const std::string& path);
  // The kept picture of the last present; null before the first.
  draw::CairoCanvas* picture() { return picture_.get(); }
  const present::Presenter& presenter() const { return *presenter_; }
  // Draws the current scene into `list` (what a host would replay).
  void draw(draw::DrawList& list);

 private:
  static constexpr int kFingerId = 1;
  int id_ = Pointer::kMouseId;  // of the press being made
  HeadlessConfig config_;
  std::unique_ptr<NativeServices> native_;
  std::unique_ptr<sound::RecordingSink> audio_;
  std::vector<std::string> urls_;
  std::vector<std::string> copied_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<draw::CairoCanvas> measurer_;  // of text, for every frame drawn
  std::unique_ptr<draw::CairoCanvas> picture_;
  std::unique_ptr<draw::CairoKeptLayer> backdrop_, still_;  // beside the picture
  std::unique_ptr<present::Presenter> presenter_;
};

}  // namespace trigon
