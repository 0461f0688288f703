// The window run of the command line, built into the window host module with SDL2.
#ifdef TRIGON_HAS_WINDOW
#include "app/run_window.h"

#include "app/game_options.h"
#include "app/replay_option.h"
#include "artwork/app_icon.h"
#include "platform/native/cairo_canvas.h"
#include "platform/engine/engine.h"
#include "platform/hosts/window/window_host.h"
#include "platform/native/native_services.h"
#include "scenes/game_setup.h"

namespace trigon::app {
namespace {
constexpr int kWindowIconSize = 64;
}  // namespace

int runWindow(const Options& given) {
  Options options = given;
  auto replay = replayFor(options);
  if (!replay) return 2;
  WindowConfig config;
  if (options.width > 0) {
    config.width = options.width;
    config.height = options.height;
  }
  config.frames = options.frames;
  config.screenshot = options.screenshot;
  // The window shows the game's own icon, the same as the installed one.
  draw::CairoCanvas icon(kWindowIconSize, kWindowIconSize);
  drawAppIcon(icon, kWindowIconSize);
  config.icon = icon.rgbaPixels();
  config.iconSize = kWindowIconSize;
  WindowHost host(config);
  if (!host.ok()) return 1;
  NativeServices native(options.dataDir);
  Services services =
      native.services(&host.audioSink(), [&host](const std::string& url) { host.openUrl(url); });
  services.copyText = [&host](const std::string& text) { host.copyText(text); };
  Engine engine(services);
  const GameSetup setup = gameSetupFor(options);
  setupGame(engine, setup);
  startGame(engine, setup);
  if (!options.replayFile.empty()) {
    const double end = replay->lastTime + 1.0;
    playPointerScript(engine, std::move(*replay));
    if (options.frames <= 0) host.stopWhen([&engine, end] { return engine.time() >= end; });
  }
  return host.run(engine);
}

}  // namespace trigon::app

// The entry of the window host module (see app/window_module.cpp).
extern "C" __attribute__((visibility("default"))) int trigon_run_window(
    const trigon::app::Options& options) {
  return trigon::app::runWindow(options);
}
#endif
