// Headless frames, pointer scripting and off-screen screenshots.
#include "platform/hosts/headless/headless_host.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/draw_list.h"
#include "platform/log/log.h"
#include "platform/native/cairo_canvas.h"
#include "platform/native/cairo_kept_layer.h"
#include "platform/native/native_services.h"
#include "platform/sound/recording_sink.h"

namespace trigon {

// The engine is built from services that point into `native_` and `audio_`, so those two come
// first. The outlets capture `this`, so the host has to stay at one address while the engine
// lives.
HeadlessHost::HeadlessHost(HeadlessConfig config) : config_(std::move(config)) {
  native_ = std::make_unique<NativeServices>(config_.dataDir);
  audio_ = std::make_unique<sound::RecordingSink>(config_.recordAudio);
  HostOutlets outlets;
  outlets.audio = audio_.get();
  outlets.openUrl = [this](const std::string& url) {
    urls_.push_back(url);
    log::info("open address: " + url);
  };
  outlets.copyText = [this](const std::string& text) { copied_.push_back(text); };
  engine_ = std::make_unique<Engine>(buildServices(*native_, std::move(outlets)));
  engine_->camera().setScreen(config_.width, config_.height);
  // With no ratio given, a 1080 x 1920 screen gets 1080 / 390, about 2.77; a short side under 390
  // gets 1.
  engine_->camera().setPixelRatio(
      config_.pixelRatio > 0
          ? config_.pixelRatio
          : std::max(1.0f, float(std::min(config_.width, config_.height)) / 390.0f));
  // Analytics measure time since start; headless runs count game time instead, so that runs
  // repeat exactly.
  engine_->setRealtimeClock([e = engine_.get()] { return e->time(); });
  measurer_ = std::make_unique<draw::CairoCanvas>(1, 1);
  presenter_ = std::make_unique<present::Presenter>(measurer_.get());
}

HeadlessHost::~HeadlessHost() {
  // The presenter goes before the layers it was given as plain pointers, and the engine while the
  // services and sink it uses still stand.
  presenter_.reset();
  backdrop_.reset();
  still_.reset();
  engine_.reset();
}

PreferenceStore& HeadlessHost::prefs() {
  return native_->prefs();
}

void HeadlessHost::frames(int count) {
  for (int i = 0; i < count; ++i) engine_->frame(kFrameTime);
}

void HeadlessHost::run(double seconds) {
  // The small slack absorbs rounding: sixty steps of 1/60 may sum to just under 1, which would
  // otherwise cost a 61st frame.
  const double end = engine_->time() + seconds - 1e-9;
  while (engine_->time() < end) frames(1);
}

void HeadlessHost::runSkippingIdle(double seconds) {
  const double end = engine_->time() + seconds - 1e-9;
  double step = kFrameTime;
  while (engine_->time() < end) {
    const FrameResult next = engine_->frame(step);
    // A long step serves one frame only; each later one has to be earned by a new idle result.
    step = kFrameTime;
    if (next.wantsFrame) continue;
    // Whole frames, so the clock stays on the grid the recorded run's frames were on.
    const double idle = std::min(next.nextDeadline, end - engine_->time());
    // An idle stretch of 0.5 s gives 30 frames, taken as one step by the next call. The 1e-6 keeps
    // 29.9999999 from being floored to 29.
    const double frames = std::floor(idle / kFrameTime + 1e-6);
    if (frames > 1) step = frames * kFrameTime;
  }
}

// The condition is tested before each frame and once after the last, so one that already holds
// runs no frame.
bool HeadlessHost::runUntil(const std::function<bool()>& condition, double seconds) {
  const double end = engine_->time() + seconds;
  while (engine_->time() < end) {
    if (condition()) return true;
    frames(1);
  }
  return condition();
}

void HeadlessHost::drag(Vec2 from, Vec2 to, int steps) {
  press(from);
  frames(2);
  // The last move has t = 1 and lands exactly on `to`. With the default 8 steps the whole drag
  // takes 15 frames.
  for (int i = 1; i <= steps; ++i) {
    float t = float(i) / float(steps);
    move(from + (to - from) * t);
    frames(1);
  }
  frames(3);
  release(to);
  frames(2);
}

void HeadlessHost::tap(Vec2 px) {
  press(px);
  frames(2);
  release(px);
  frames(2);
}

void HeadlessHost::draw(draw::DrawList& list) {
  list.reset(config_.width, config_.height);
  engine_->render(list);
}

void HeadlessHost::present() {
  if (!picture_ || picture_->width() != config_.width || picture_->height() != config_.height) {
    picture_ = std::make_unique<draw::CairoCanvas>(config_.width, config_.height);
    backdrop_ = std::make_unique<draw::CairoKeptLayer>(*picture_);
    still_ = std::make_unique<draw::CairoKeptLayer>(*picture_);
    presenter_->keepBackdropIn(backdrop_.get());
    presenter_->keepStillIn(still_.get());
    // A new picture holds nothing drawn earlier, so the presenter must not repaint only the
    // changes.
    presenter_->invalidate();
  }
  if (const auto repaint = presenter_->draw(*engine_, config_.width, config_.height))
    presenter_->repaint(*picture_, *repaint);
}

bool HeadlessHost::screenshot(const std::string& path) {
  present();
  if (!picture_->writePng(path)) {
    log::error("could not write the screenshot " + path);
    return false;
  }
  return true;
}

}  // namespace trigon
