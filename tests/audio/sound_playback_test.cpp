// The sound player: the "Sound" setting, the music, one effect sound at a time, the switch.
#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "audio/sounds/game_clips.h"
#include "audio/sounds/sound_table.h"
#include "tests/audio/audio_test_support.h"

namespace trigon {
namespace {

using Output = sound::Output;
using Strings = std::vector<std::string>;

class SoundPlayback : public testing::SoundSceneFixture {
 protected:
  // What the game's sound switch does: a click, then the toggle.
  int pressSoundSwitch() {
    AudioManager::PlaySound(Sounds::click);
    return AudioManager::SoundToogle();
  }
};

TEST_F(SoundPlayback, MusicStartsWithThePlayerAndKeepsLooping) {
  open(0);
  EXPECT_EQ(music(), Strings{"start music"});
  host.run(60);
  EXPECT_TRUE(sink().isPlaying(Output::Music));
}

struct ToggleCase {
  int before;
  int after;  // stored and returned
  bool musicAfter;
};
void PrintTo(const ToggleCase& c, std::ostream* os) {
  *os << "Sound " << c.before;
}

class SoundToggle : public SoundPlayback, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(SoundToggle, StoresOneMinusTheValueReturnsItAndSetsTheMusic) {
  const ToggleCase c = GetParam();
  open(c.before);
  EXPECT_EQ(AudioManager::SoundToogle(), c.after);
  EXPECT_EQ(stored(), c.after);
  host.frames(1);
  EXPECT_EQ(sink().isPlaying(Output::Music), c.musicAfter);
}

// Only 1 means muted: a value the game never writes, such as 7, counts as sound on, and so
// does the -6 that toggling it stores.
INSTANTIATE_TEST_SUITE_P(FromEachKindOfValue, SoundToggle,
                         ::testing::Values(ToggleCase{0, 1, false}, ToggleCase{1, 0, true},
                                           ToggleCase{7, -6, true}),
                         [](const ::testing::TestParamInfo<ToggleCase>& info) {
                           return "From" + std::to_string(info.param.before);
                         });

TEST_F(SoundPlayback, AnUnusualSoundValueCountsAsOn) {
  open(7);
  EXPECT_TRUE(sink().isPlaying(Output::Music));
  AudioManager::PlaySound(Sounds::blockPlace);
  EXPECT_EQ(effects(), Strings{"start blockPlace"});
}

TEST_F(SoundPlayback, MutedAtStartNothingPlaysUntilTheSwitchIsTurnedOn) {
  open(1);
  AudioManager::PlaySound(Sounds::blockPlace);
  AudioManager::PlaySound(Sounds::electric);
  host.run(1);
  EXPECT_FALSE(sink().isPlaying(Output::Music));
  EXPECT_TRUE(effects().empty());

  // The switch's click is still muted when it plays: turning sound on is silent.
  EXPECT_EQ(pressSoundSwitch(), 0);
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(music().back(), "start music");

  AudioManager::PlaySound(Sounds::blockPlace);
  EXPECT_EQ(effects(), Strings{"start blockPlace"});
}

TEST_F(SoundPlayback, TurningSoundOffIsHeardAsAClickThatRingsOut) {
  open(0);
  EXPECT_EQ(pressSoundSwitch(), 1);
  EXPECT_EQ(effects(), Strings{"start click"});
  EXPECT_EQ(music(), (Strings{"start music", "stop music"}));
  EXPECT_TRUE(sink().isPlaying(Output::Effect));
}

TEST_F(SoundPlayback, MutingStopsTheMusicButNotAPlayingEffectSound) {
  open(0);
  AudioManager::PlaySound(Sounds::fireworks);
  host.frames(3);
  AudioManager::SoundToogle();
  host.frames(3);
  EXPECT_FALSE(sink().isPlaying(Output::Music));
  EXPECT_TRUE(sink().isPlaying(Output::Effect));
  EXPECT_EQ(effects(), Strings{"start fireworks"});
  // Muted now: the next effect sound does not play.
  AudioManager::PlaySound(Sounds::Glassbreak);
  EXPECT_EQ(effects(), Strings{"start fireworks"});
}

TEST_F(SoundPlayback, ASecondEffectSoundCutsOffTheFirstAndLeavesTheMusic) {
  open(0);
  AudioManager::PlaySound(Sounds::electric);
  host.frames(2);
  AudioManager::PlaySound(Sounds::Glassbreak);
  EXPECT_EQ(effects(), (Strings{"start electric", "start Glassbreak"}));
  EXPECT_EQ(music(), Strings{"start music"});
  // The effect output now plays the second clip for its own length, not the first's.
  const double glass = AudioManager::instance->audios[size_t(Sounds::Glassbreak)].get()->seconds();
  host.run(glass - 0.05);
  EXPECT_TRUE(sink().isPlaying(Output::Effect));
  host.run(0.1);
  EXPECT_FALSE(sink().isPlaying(Output::Effect));
}

TEST_F(SoundPlayback, EachSoundPlaysTheClipOfItsName) {
  open(0);
  const std::pair<Sounds, const char*> table[] = {
      {Sounds::click, "click"},           {Sounds::scrub, "scrub"},
      {Sounds::fireworks, "fireworks"},   {Sounds::blockPlace, "blockPlace"},
      {Sounds::blockWrong, "blockWrong"}, {Sounds::blockexplode, "blockexplode"},
      {Sounds::electric, "electric"},     {Sounds::Glassbreak, "Glassbreak"},
  };
  for (auto [s, name] : table) {
    sink().clearEvents();
    AudioManager::PlaySound(s);
    EXPECT_EQ(effects(), Strings{std::string("start ") + name}) << name;
  }
}

TEST_F(SoundPlayback, PlaySoundWithoutAPlayerDoesNothing) {
  open(0);
  // A scene without the player: its outputs fall silent and play requests are ignored.
  host.engine().registerScene(2, [](Scene& s) { s.create("Empty"); });
  host.engine().loadSceneNow(2);
  sink().clearEvents();
  AudioManager::PlaySound(Sounds::click);
  host.frames(1);
  EXPECT_TRUE(sink().events().empty());
}

}  // namespace
}  // namespace trigon

namespace trigon {
namespace {

using Strings = std::vector<std::string>;

TEST_F(SoundPlayback, TheEffectsAreMadeAfterTheFirstFrameOneAFrameOrWhenFirstPlayed) {
  open(0);  // runs the first frame
  sound::ClipBank& bank = *AudioManager::instance->clipBank;
  for (const auto& [id, name, recipe] : kSoundTable) EXPECT_FALSE(bank.made(name)) << name;
  // Played before its turn: made there and then, and heard at once.
  AudioManager::PlaySound(Sounds::Glassbreak);
  EXPECT_EQ(effects(), Strings{"start Glassbreak"});
  EXPECT_TRUE(bank.made("Glassbreak"));
  EXPECT_FALSE(bank.made("click"));
  host.frames(int(std::size(kSoundTable)) + 1);
  for (const auto& [id, name, recipe] : kSoundTable) EXPECT_TRUE(bank.made(name)) << name;
}

}  // namespace
}  // namespace trigon
