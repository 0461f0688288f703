// The headless runs of the command line.
#include "app/run_headless.h"

#include <cmath>
#include <iostream>

#include "app/autoplay.h"
#include "app/game_options.h"
#include "app/launch.h"
#include "app/replay_option.h"
#include "audio/sounds/game_clips.h"
#include "platform/engine/engine.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/log/log.h"
#include "platform/sound/recording_sink.h"
#include "platform/store/preference_store.h"
#include "scenes/game_setup.h"
#include "tools/hint_template.h"
#include "tools/json_writer.h"

namespace trigon::app {

namespace {
// The template writer runs as designers use it: a component in a scene of its own, started
// before that scene's first frame.
int writeHintTemplateScene(const Options& options) {
  MemoryPreferenceStore prefs;
  Services services;
  services.prefs = &prefs;
  Engine engine(services);
  Ref<JsonWriter> writer;
  engine.registerScene(0, [&](Scene& scene) {
    auto& w = scene.create("HintTemplate").addComponent<JsonWriter>();
    w.path = options.hintDir;
    w.name = options.hintName;
    w.levelCount = options.hintCount;
    writer = Ref<JsonWriter>(&w);
  });
  engine.loadSceneNow(0);
  engine.frame(1.0 / 60.0);
  if (writer && writer->written()) return 0;
  // A bad count or name is a bad value on the command line; a failed write is not.
  return hintTemplateRefusal(options.hintName, options.hintCount).empty() ? 1 : 2;
}
}  // namespace

int runHeadless(const Options& given) {
  if (given.hintTemplate) return writeHintTemplateScene(given);
  Options options = given;
  auto replay = replayFor(options);
  if (!replay) return 2;
  HeadlessConfig config;
  if (options.width > 0) {
    config.width = options.width;
    config.height = options.height;
  }
  config.dataDir = options.dataDir;
  config.recordAudio = !options.audioOut.empty();
  HeadlessHost host(config);

  int status = 0;
  int frames = options.frames > 0 ? options.frames : 120;
  if (!options.sound.empty()) {
    setupGame(host.engine(), gameSetupFor(options));
    // One clip alone, from its first sample to its last (music: one pass of its loop).
    auto clip = makeGameClipBank()->find(options.sound);
    if (!clip) {
      std::cerr << "trigon: --sound: no clip named '" << options.sound << "'\n";
      return 2;
    }
    const bool music = options.sound == kMusicClipName;
    host.audio().start(music ? sound::Output::Music : sound::Output::Effect, clip);
    if (options.frames <= 0) frames = int(std::ceil(clip->seconds() / HeadlessHost::kFrameTime));
    host.frames(frames);
    host.audio().stop(music ? sound::Output::Music : sound::Output::Effect);
  } else if (options.autoplayFirst > 0 || options.autoplayOne || !options.route.empty()) {
    // A scripted run: the picture and the sound are those of its end.
    launchGame(host.engine(), options, {});
    status = runScripted(host, options, std::cout);
  } else {
    const double replayEnd = launchGame(host.engine(), options, std::move(*replay));
    if (replayEnd > 0 && options.frames <= 0)
      host.runSkippingIdle(replayEnd - host.engine().time());
    else
      host.frames(frames);
  }
  if (!options.screenshot.empty() && !host.screenshot(options.screenshot) && status == 0)
    status = 1;
  if (!options.audioOut.empty()) {
    if (host.audio().writeWav(options.audioOut))
      log::info("wrote the sound of the run to " + options.audioOut);
    else {
      log::error("could not write " + options.audioOut);
      if (status == 0) status = 1;
    }
  }
  return status;
}

}  // namespace trigon::app
