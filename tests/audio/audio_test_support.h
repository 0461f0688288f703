// A headless game host with only the sound player (and, when asked, the effect player) in its
// scene, and readings of what the recording sink heard.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/sound_player.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/log/log.h"
#include "platform/sound/recording_sink.h"
#include "platform/store/preference_store.h"
#include "scenes/effects_layer.h"

namespace trigon::testing {

class SoundSceneFixture : public ::testing::Test {
 protected:
  // Builds the scene with "Sound" holding `sound` beforehand, and runs its first frame.
  void open(int sound, bool withEffects = false) {
    host.prefs().setInt("Sound", sound);
    host.engine().registerScene(1, [withEffects](Scene& s) {
      buildSoundPlayer(s);
      if (withEffects) buildEffectPlayer(s, nullptr);
    });
    host.engine().loadSceneNow(1);
    host.frames(1);
  }
  sound::RecordingSink& sink() { return host.audio(); }
  int stored() { return host.prefs().getInt("Sound"); }

  // "start music", "stop Glassbreak", ... for one output, in the order the sink received them.
  std::vector<std::string> heard(sound::Output output) {
    std::vector<std::string> out;
    for (const auto& e : host.audio().events())
      if (e.output == output) out.push_back((e.start ? "start " : "stop ") + e.clip);
    return out;
  }
  std::vector<std::string> effects() { return heard(sound::Output::Effect); }
  std::vector<std::string> music() { return heard(sound::Output::Music); }

  void TearDown() override { EXPECT_EQ(logged.errorCount(), 0) << logged.text(); }

  log::Capture logged;
  HeadlessHost host;
};

}  // namespace trigon::testing
