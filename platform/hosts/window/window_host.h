// The window host: an SDL2 window with vsync, mouse and touch and the audio device, that calls
// the engine's frame function from its event loop and redraws only when the picture changed.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trigon {

class Engine;
namespace sound {
class AudioSink;
}

struct WindowConfig {
  // Window size in points (the drawable may have more pixels on a high-density screen).
  int width = 540, height = 960;
  std::string title = "Trigon";
  // Stop after this many frames; -1 runs until the window closes.
  int frames = -1;
  // Stop after the first frame at which this says so (a replay that has run its course).
  std::function<bool()> stopWhen;
  // Written as PNG from the last frame before run returns.
  std::string screenshot;
  // The window's icon: iconSize x iconSize pixels, RGBA with straight alpha; empty: none.
  std::vector<std::uint8_t> icon;
  int iconSize = 0;
};

// Open the host first and build the engine on its audio sink, so that sounds reach the device:
//   WindowHost host(config);
//   if (!host.ok()) return 1;
//   services.audio = &host.audioSink();
//   services.openUrl = [&host](const std::string& url) { host.openUrl(url); };
//   Engine engine(services);
//   return host.run(engine);
// The engine must be gone before the host is (declare it after the host).
class WindowHost {
 public:
  explicit WindowHost(WindowConfig config = {});
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // False when no window could be opened (no display); the reason is in the log.
  bool ok() const;
  // The default audio device, silent (but still keeping time) on a machine without sound.
  sound::AudioSink& audioSink();
  // Also stop after the first frame at which `done` says so.
  void stopWhen(std::function<bool()> done);
  // Opens an address in the desktop's browser.
  void openUrl(const std::string& url);
  // The system clipboard.
  void copyText(const std::string& text);

  // Shows the window and runs frames until it closes or the frame count is reached. Returns the
  // exit status: 0, or 1 when the window was not usable or the screenshot could not be written.
  int run(Engine& engine);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// For an engine that already has its audio: opens a host, runs it and closes it.
int runWindow(Engine& engine, const WindowConfig& config);

}  // namespace trigon
