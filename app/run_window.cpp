// The window run of the command line, built into the window host module with SDL2.
#ifdef TRIGON_HAS_WINDOW
#include "app/run_window.h"

#include "app/launch.h"
#include "app/replay_option.h"
#include "artwork/app_icon.h"
#include "platform/engine/engine.h"
#include "platform/hosts/window/window_host.h"
#include "platform/native/cairo_canvas.h"
#include "platform/native/native_services.h"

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
  HostOutlets outlets;
  outlets.audio = &host.audioSink();
  outlets.openUrl = [&host](const std::string& url) { host.openUrl(url); };
  outlets.copyText = [&host](const std::string& text) { host.copyText(text); };
  Engine engine(buildServices(native, std::move(outlets)));
  const double replayEnd = launchGame(engine, options, std::move(*replay));
  if (replayEnd > 0 && options.frames <= 0)
    host.stopWhen([&engine, replayEnd] { return engine.time() >= replayEnd; });
  return host.run(engine);
}

}  // namespace trigon::app

// The entry of the window host module (see app/window_module.cpp).
extern "C" __attribute__((visibility("default"))) int trigon_run_window(
    const trigon::app::Options& options) {
  return trigon::app::runWindow(options);
}
#endif
