// The engine: one frame function that every host calls with the elapsed time. It owns the
// scene and the frame's systems but never the loop.
//
// Frame order: input; physics steps at a fixed 0.02 s (as many as the time needs, at most 5);
// starts of new components, then every per-frame step; routines and deferred actions; tweens;
// removals and a requested scene load at the end of the frame. Drawing is separate (render).
#pragma once
#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/keepsakes.h"
#include "platform/input/camera.h"
#include "platform/input/host_command.h"
#include "platform/input/pointer.h"
#include "platform/random/random.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/services/calendar_date.h"
#include "platform/services/culture_formats.h"
#include "platform/tween/tween.h"

namespace trigon {

class PreferenceStore;
class PhysicsSystem;
class AppendFiles;
class TaskRunner;
namespace sound {
class AudioSink;
}
namespace draw {
class DrawList;
}  // namespace draw

// What a host lends the engine. Everything that differs between platforms comes through
// here, so the engine itself builds for any of them. Missing services get quiet stand-ins: a
// memory store, silent sound, fixed UTC patterns, no files, tasks run at once.
struct Services {
  PreferenceStore* prefs = nullptr;
  sound::AudioSink* audio = nullptr;
  // Opens an address in the platform's browser or store (the host decides how).
  std::function<void(const std::string&)> openUrl;
  std::string dataDir;
  const CultureFormats* culture = nullptr;
  AppendFiles* files = nullptr;
  TaskRunner* tasks = nullptr;
  std::function<WallTime()> wallClock;
  // The device's local date (its time zone applied); unset: the date of the wall clock in UTC.
  std::function<CalendarDate()> localDate;
  // A light haptic tick of about this many milliseconds; empty where the device has none.
  std::function<void(int)> vibrate;
  // Puts a text on the device's clipboard; unset: this host has none.
  std::function<void(const std::string&)> copyText;
  // Offers a link (title, address) to the system's share sheet; false where there is none.
  std::function<bool(const std::string&, const std::string&)> shareLink;
  // The address of the game's own page, which a shared link starts with; empty: no page.
  std::string pageAddress;
};

// What a frame tells its host about the next one.
struct FrameResult {
  // Something moves: a tween of a shown object, a held or queued pointer, an effect or a scroll
  // in motion, a routine or a start due at once. Draw, and call again at the display's rate.
  bool wantsFrame = false;
  // Only ambient motion moves (the menu's pulse): a frame every kAmbientFrameTime is enough.
  bool ambient = false;
  // Otherwise the game time in seconds until the earliest thing the engine waits for (a
  // routine's wake, a delayed call, the end of a hidden object's tween); infinity when nothing
  // waits. The host may sleep that long, or until an input event.
  double nextDeadline = std::numeric_limits<double>::infinity();
};

class Engine {
 public:
  static constexpr double kPhysicsStep = 0.02;
  static constexpr int kMaxPhysicsSteps = 5;
  // A longer frame (the app was in the background) counts as this long.
  static constexpr double kMaxFrameTime = 0.25;
  // The frame interval of ambient motion: smooth to the eye for a slow pulse, a third of the
  // display's frames.
  static constexpr double kAmbientFrameTime = 1.0 / 20;

  explicit Engine(Services services);
  ~Engine();

  Scene& scene() { return *scene_; }
  Pointer& pointer() { return pointer_; }
  Camera& camera() { return camera_; }
  tween::Runner& tweens() { return tweens_; }
  PhysicsSystem& physics() { return *physics_; }
  Resources& resources() { return resources_; }
  Random& random() { return random_; }
  PreferenceStore& prefs();
  sound::AudioSink& audio();
  const std::string& dataDir() const { return services_.dataDir; }
  void openUrl(const std::string& url);
  // A light tick under the finger where the host can give one; nothing elsewhere.
  void hapticTick() { vibrate(12); }
  // A vibration of about `ms` milliseconds where the host can give one.
  void vibrate(int ms) {
    if (services_.vibrate) services_.vibrate(ms);
  }
  // False (after one log line) when this host has no clipboard.
  bool copyText(const std::string& text);
  // The system's share sheet where the host has one, else the clipboard.
  ShareResult shareLink(const std::string& title, const std::string& url);
  const std::string& pageAddress() const { return services_.pageAddress; }
  const CultureFormats& culture() const;
  // Null when this host keeps no files.
  AppendFiles* files() { return services_.files; }
  TaskRunner& tasks();
  WallTime wallTime() const;
  // Today on the device's calendar.
  CalendarDate today() const;
  // Tests swap a service after the engine is built (a fixed culture or time).
  Services& services() { return services_; }

  // Scenes are built by code, by build index.
  void registerScene(int buildIndex, std::function<void(Scene&)> build);
  // Replaces the scene at the end of the current frame (objects marked to survive stay).
  void loadScene(int buildIndex);
  // Replaces the scene at once (start-up and tests).
  void loadSceneNow(int buildIndex);
  int activeSceneIndex() const { return activeScene_; }

  // Runs one frame of `elapsedSeconds` and advances the sound output by as much. A step longer
  // than kMaxFrameTime counts as kMaxFrameTime, except after a frame that wanted none: then the
  // host slept on the engine's word and the step may reach the deadline it was given.
  FrameResult frame(double elapsedSeconds);
  // A per-frame step that moved something by itself (an effect, a scroll settling) asks for
  // the next frame, so the host keeps drawing.
  void requestFrame() { frameRequested_ = true; }
  // Asked in a frame (an input system's): a host that sleeps wakes by this game time at the
  // latest. Nothing else changes until then unless something moves.
  void wakeAt(double gameTime) { wakeAt_ = std::min(wakeAt_, gameTime); }

  // Game time (scaled frame clock) and the frame's delta.
  double time() const { return time_; }
  float deltaTime() const { return deltaTime_; }
  uint64_t frameCount() const { return frameCount_; }
  // Seconds since the application started (kept for analytics; the host sets the source).
  double realtimeSinceStartup() const;
  void setRealtimeClock(std::function<double()> clock) { realtime_ = std::move(clock); }

  // A host's key or button (Escape, Ctrl+Z, the browser's Back); handled in the next frame,
  // after the pointer, by the handler the game set.
  void command(HostCommand c) { commands_.push_back(c); }
  void setCommandHandler(std::function<void(HostCommand)> handler) {
    commandHandler_ = std::move(handler);
  }
  // How many steps of Back lead out of the game from the screen on show (0 on the menu: Back
  // leaves). The game keeps it; a host whose Back can leave (the browser's history, the
  // window's Escape) reads it after each frame.
  int backDepth() const { return backDepth_; }
  void setBackDepth(int depth) { backDepth_ = depth; }

  // Systems that read the pointer before the per-frame steps (the UI's buttons and scrolls).
  void addInputSystem(std::function<void()> system) { inputSystems_.push_back(std::move(system)); }

  // Draws the scene into a draw list; the host replays it only when it changed.
  void render(draw::DrawList& list);
  // What shows where nothing is drawn; the game sets its own.
  void setClearColour(Color c) { clearColour_ = c; }
  Color clearColour() const { return clearColour_; }

  // What the layers above keep per engine (the UI system, the default messaging client): one
  // of each type, owned by the engine and gone with it, after its objects.
  Keepsakes& keepsakes() { return keepsakes_; }
  // One service as a component that names it sees it (what holds the engine may have any).
  template <class T>
  decltype(auto) lend() {
    return Facility<T>::of(*this, FacilityKey{});
  }
  template <class T>
  T* extension() const {
    return keepsakes_.find<T>();
  }
  // Keeps `value` as the extension of its type, replacing an earlier one.
  template <class T>
  T& setExtension(std::shared_ptr<T> value) {
    return keepsakes_.put(std::move(value));
  }

 private:
  FrameResult nextFrame();
  void settleFreshScene();

  // The stand-ins for services the host did not lend.
  struct Fallbacks;
  std::unique_ptr<Fallbacks> fallbacks_;
  Services services_;
  Keepsakes keepsakes_;
  std::unique_ptr<Scene> scene_;
  Pointer pointer_;
  Camera camera_;
  tween::Runner tweens_;
  std::unique_ptr<PhysicsSystem> physics_;
  Resources resources_;
  Random random_;
  std::map<int, std::function<void(Scene&)>> builders_;
  std::vector<std::function<void()>> inputSystems_;
  std::vector<HostCommand> commands_;
  std::function<void(HostCommand)> commandHandler_;
  int backDepth_ = 0;
  std::function<double()> realtime_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  double time_ = 0;
  double physicsBudget_ = 0;
  float deltaTime_ = 0;
  uint64_t frameCount_ = 0;
  bool frameRequested_ = false;
  double wakeAt_ = std::numeric_limits<double>::infinity();
  // The longest step the next frame may take (see frame).
  double maxStep_ = kMaxFrameTime;
  Color clearColour_{0, 0, 0, 1};
};

}  // namespace trigon
