// The frame function and the engine's services.
#include "platform/engine/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/draw/draw_list.h"
#include "platform/draw/renderer.h"
#include "platform/draw/stacking.h"
#include "platform/log/log.h"
#include "platform/physics/physics_system.h"
#include "platform/services/device_clocks.h"
#include "platform/services/task_runner.h"
#include "platform/sound/audio_sink.h"
#include "platform/store/preference_store.h"

namespace trigon {
namespace {
// A deadline this close is due now (the routines' own wake tolerance).
constexpr double kWakeSlack = 1e-6;

class SilentSink : public sound::AudioSink {
 public:
  void start(sound::Output o, std::shared_ptr<const sound::Clip>) override {
    playing_[int(o)] = true;
  }
  void stop(sound::Output o) override { playing_[int(o)] = false; }
  bool isPlaying(sound::Output o) const override { return playing_[int(o)]; }

 private:
  bool playing_[2] = {false, false};
};

}  // namespace

struct Engine::Fallbacks {
  MemoryPreferenceStore prefs;
  SilentSink audio;
  PlainCultureFormats culture;
  ImmediateTaskRunner tasks;
};

Engine::Engine(Services services)
    : fallbacks_(std::make_unique<Fallbacks>()),
      services_(std::move(services)),
      scene_(std::make_unique<Scene>(*this)),
      physics_(std::make_unique<PhysicsSystem>()) {
  physics_->setStacking(draw::drawnAbove);
  if (!services_.prefs) services_.prefs = &fallbacks_->prefs;
  if (!services_.audio) services_.audio = &fallbacks_->audio;
  scene_->lend({&tweens_, physics_.get(), &services_.audio});
  const double start = steadySeconds();
  realtime_ = [start] { return steadySeconds() - start; };
}

Engine::~Engine() {
  // Objects go before the systems that their components talk to.
  scene_.reset();
}

PreferenceStore& Engine::prefs() {
  return *services_.prefs;
}
sound::AudioSink& Engine::audio() {
  return *services_.audio;
}

const CultureFormats& Engine::culture() const {
  return services_.culture ? *services_.culture : fallbacks_->culture;
}

TaskRunner& Engine::tasks() {
  return services_.tasks ? *services_.tasks : fallbacks_->tasks;
}

WallTime Engine::wallTime() const {
  return services_.wallClock ? services_.wallClock() : wallClockNow();
}

ShareResult Engine::shareLink(const std::string& title, const std::string& url) {
  if (services_.shareLink && services_.shareLink(title, url)) return ShareResult::Sheet;
  return copyText(url) ? ShareResult::Copied : ShareResult::Nothing;
}

bool Engine::copyText(const std::string& text) {
  if (!services_.copyText) {
    log::info("this host has no clipboard; nothing was copied");
    return false;
  }
  services_.copyText(text);
  return true;
}

CalendarDate Engine::today() const {
  if (services_.localDate) return services_.localDate();
  const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(wallTime())};
  return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

void Engine::openUrl(const std::string& url) {
  if (services_.openUrl)
    services_.openUrl(url);
  else
    log::info("open address: " + url);
}

double Engine::realtimeSinceStartup() const {
  return realtime_ ? realtime_() : time_;
}

void Engine::registerScene(int buildIndex, std::function<void(Scene&)> build) {
  builders_[buildIndex] = std::move(build);
}

void Engine::loadScene(int buildIndex) {
  pendingScene_ = buildIndex;
}

void Engine::loadSceneNow(int buildIndex) {
  auto it = builders_.find(buildIndex);
  if (it == builders_.end()) {
    log::error("no scene with build index " + std::to_string(buildIndex));
    return;
  }
  scene_->makeCurrent();
  scene_->clearForLoad();
  activeScene_ = buildIndex;
  scene_->beginBuild();
  scene_->guard(nullptr, "build scene " + std::to_string(buildIndex), [&] { it->second(*scene_); });
  scene_->endBuild();
}

FrameResult Engine::frame(double elapsedSeconds) {
  const double dt = std::clamp(elapsedSeconds, 0.0, maxStep_);
  frameRequested_ = false;
  wakeAt_ = std::numeric_limits<double>::infinity();
  ++frameCount_;
  time_ += dt;
  deltaTime_ = float(dt);
  scene_->makeCurrent();
  scene_->beginFrame(time_, frameCount_);

  pointer_.beginFrame();
  for (auto& system : inputSystems_) scene_->guard(nullptr, "input", system);
  for (HostCommand c : std::exchange(commands_, {}))
    if (commandHandler_) scene_->guard(nullptr, "host command", [&] { commandHandler_(c); });

  physicsBudget_ += dt;
  int steps = 0;
  while (physicsBudget_ + 1e-9 >= kPhysicsStep && steps < kMaxPhysicsSteps) {
    physicsBudget_ -= kPhysicsStep;
    physics_->step();
    ++steps;
  }
  if (steps == kMaxPhysicsSteps) physicsBudget_ = std::min(physicsBudget_, kPhysicsStep);

  scene_->runStarts();
  scene_->runUpdates();
  scene_->advanceRoutines();
  tweens_.advance(float(dt));
  scene_->flushRemovals();

  if (pendingScene_ >= 0) {
    int index = std::exchange(pendingScene_, -1);
    loadSceneNow(index);
    settleFreshScene();
  }
  services_.audio->advance(dt);
  return nextFrame();
}

void Engine::settleFreshScene() {
  // The new scene is drawn at the end of this frame: it runs its starts and one per-frame pass
  // first, so that no frame shows it half set up (the screen it opens on before its hand-over
  // moves it on, the bars not yet at the screen's edges). No time passes in this pass, and the
  // pointer's press or release of this frame belonged to the scene it replaced.
  const float dt = std::exchange(deltaTime_, 0.0f);
  pointer_.forgetEdges();
  // A start may show more of the scene (the game screen a hand-over opens), whose components
  // start in a further pass; a few passes settle any scene.
  constexpr int kSettlePasses = 3;
  for (int pass = 0; pass < kSettlePasses; ++pass) {
    scene_->runStarts();
    scene_->runUpdates();
    scene_->flushRemovals();
    if (!scene_->hasPendingStarts()) break;
  }
  deltaTime_ = dt;
}

FrameResult Engine::nextFrame() {
  FrameResult next;
  next.wantsFrame = frameRequested_ || !pointer_.idle() || !commands_.empty() ||
                    scene_->hasPendingStarts() || tweens_.anySeen();
  if (!next.wantsFrame) {
    next.nextDeadline =
        std::min({scene_->nextRoutineWake() - time_, double(tweens_.nextEnd()), wakeAt_ - time_});
    // A wake within a frame's slack is this frame's business, or the next one's.
    if (next.nextDeadline <= kWakeSlack) next.wantsFrame = true;
  }
  if (next.wantsFrame) {
    // Nothing but ambient tweens move, and nothing else falls due before the next slow frame.
    const double due = std::min(scene_->nextRoutineWake() - time_, double(tweens_.nextEnd()));
    next.ambient = !frameRequested_ && pointer_.idle() && !scene_->hasPendingStarts() &&
                   tweens_.anySeen() && !tweens_.anySeenAtFullRate() && due > kAmbientFrameTime;
    next.nextDeadline = 0;
  }
  maxStep_ =
      std::isfinite(next.nextDeadline) ? std::max(kMaxFrameTime, next.nextDeadline) : kMaxFrameTime;
  return next;
}

void Engine::render(draw::DrawList& list) {
  scene_->makeCurrent();
  draw::renderScene(*scene_, camera_, list, clearColour_);
}

}  // namespace trigon
