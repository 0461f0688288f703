// The window run of the command line (only built with SDL2).
#ifdef TRIGON_HAS_WINDOW
#include "app/run_window.h"

#include "app/game_options.h"
#include "platform/engine/engine.h"
#include "platform/hosts/window/window_host.h"
#include "platform/native/native_services.h"
#include "scenes/game_setup.h"

namespace trigon::app {

int runWindow(const Options& options) {
  WindowConfig config;
  if (options.width > 0) {
    config.width = options.width;
    config.height = options.height;
  }
  config.frames = options.frames;
  config.screenshot = options.screenshot;
  WindowHost host(config);
  if (!host.ok()) return 1;
  NativeServices native(options.dataDir);
  Engine engine(
      native.services(&host.audioSink(), [&host](const std::string& url) { host.openUrl(url); }));
  const GameSetup setup = gameSetupFor(options);
  setupGame(engine, setup);
  startGame(engine, setup);
  return host.run(engine);
}

}  // namespace trigon::app
#endif
