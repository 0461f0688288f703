// The engine's services as its components see them, one narrow kind each. Most are the
// engine's own objects (the camera, the pointer, the store …); the rest are small views of the
// engine that show one kind of thing (its clock, its calendar, the device's outlets).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/facilities/facility.h"
#include "platform/facilities/keepsakes.h"
#include "platform/input/host_command.h"
#include "platform/services/calendar_date.h"
#include "platform/services/culture_formats.h"

namespace trigon {

class Camera;
class Pointer;
class PhysicsSystem;
class PreferenceStore;
class Resources;
class TaskRunner;
class Random;
class AppendFiles;
namespace tween {
class Runner;
}

// How a shared link went out.
enum class ShareResult { Sheet, Copied, Nothing };

// The frame's clock, and asking the host for the next frame.
class FrameClock {
 public:
  // Game time (the scaled frame clock) and the frame's step, in seconds.
  double time() const;
  float deltaTime() const;
  uint64_t frameCount() const;
  // Seconds since the application started (the host sets the source).
  double realtimeSinceStartup() const;
  // Something moved by itself this frame: the host draws, and calls again soon.
  void requestFrame();
  // A host that sleeps wakes by this game time at the latest.
  void wakeAt(double gameTime);

 private:
  friend struct Facility<FrameClock>;
  explicit FrameClock(Engine& engine) : engine_(&engine) {}
  Engine* engine_;
};

// The wall clock and the device's date.
class Calendar {
 public:
  WallTime wallTime() const;
  CalendarDate today() const;

 private:
  friend struct Facility<Calendar>;
  explicit Calendar(Engine& engine) : engine_(&engine) {}
  Engine* engine_;
};

// A vibration under the finger, where the device has one.
class Vibration {
 public:
  void vibrate(int ms);

 private:
  friend struct Facility<Vibration>;
  explicit Vibration(Engine& engine) : engine_(&engine) {}
  Engine* engine_;
};

// What leads out of the game: the browser or store, the clipboard, the share sheet.
class DeviceLinks {
 public:
  void openUrl(const std::string& url);
  // False (after one log line) when this host has no clipboard.
  bool copyText(const std::string& text);
  // The system's share sheet where the host has one, else the clipboard.
  ShareResult shareLink(const std::string& title, const std::string& url);
  // The address of the game's own page, which a shared link starts with; empty: no page.
  const std::string& pageAddress() const;

 private:
  friend struct Facility<DeviceLinks>;
  explicit DeviceLinks(Engine& engine) : engine_(&engine) {}
  Engine* engine_;
};

// Replacing the scene at the end of the frame.
class SceneLoading {
 public:
  void loadScene(int buildIndex);

 private:
  friend struct Facility<SceneLoading>;
  explicit SceneLoading(Engine& engine) : engine_(&engine) {}
  Engine* engine_;
};

// The host's keys and buttons (Escape, the browser's Back) and how far Back leads.
class HostControls {
 public:
  // Handles the host's commands from the next frame on; an empty handler ends that.
  void setCommandHandler(std::function<void(HostCommand)> handler);
  // How many steps of Back lead out of the game from the screen on show (0: Back leaves).
  void setBackDepth(int depth);

 private:
  friend struct Facility<HostControls>;
  explicit HostControls(Engine& engine) : engine_(&engine) {}
  Engine* engine_;
};

// The folder the game keeps its files in, and the appending writer for them.
class DataFolder {
 public:
  // Empty when this host keeps no files.
  const std::string& path() const;
  // Null when this host keeps no files.
  AppendFiles* files() const;

 private:
  friend struct Facility<DataFolder>;
  explicit DataFolder(Engine& engine) : engine_(&engine) {}
  Engine* engine_;
};

// One line per service: the name a component uses for it, and what it is handed.
#define TRIGON_FACILITY(Type, Result)              \
  template <>                                      \
  struct Facility<Type> {                          \
    static Result of(Engine& engine, FacilityKey); \
  }
TRIGON_FACILITY(Camera, Camera&);
TRIGON_FACILITY(Pointer, Pointer&);
TRIGON_FACILITY(PhysicsSystem, PhysicsSystem&);
TRIGON_FACILITY(PreferenceStore, PreferenceStore&);
TRIGON_FACILITY(Resources, Resources&);
TRIGON_FACILITY(TaskRunner, TaskRunner&);
TRIGON_FACILITY(Random, Random&);
TRIGON_FACILITY(tween::Runner, tween::Runner&);
TRIGON_FACILITY(CultureFormats, const CultureFormats&);
TRIGON_FACILITY(Keepsakes, Keepsakes&);
TRIGON_FACILITY(FrameClock, FrameClock);
TRIGON_FACILITY(Calendar, Calendar);
TRIGON_FACILITY(Vibration, Vibration);
TRIGON_FACILITY(DeviceLinks, DeviceLinks);
TRIGON_FACILITY(DataFolder, DataFolder);
TRIGON_FACILITY(SceneLoading, SceneLoading);
TRIGON_FACILITY(HostControls, HostControls);
#undef TRIGON_FACILITY

}  // namespace trigon
