// The game's sound bank: every clip is there, clean, of a sensible length, and the tune loops.
#include "audio/sounds/game_clips.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "audio/sounds/sound_table.h"
#include "platform/sound/synth.h"
#include "tests/platform/sound/sound_test_support.h"

namespace trigon {
namespace {

using sound::Clip;
using sound::kSampleRate;

struct ClipCase {
  std::string_view name;
  double minSeconds;
  double maxSeconds;
  bool loop;
};
void PrintTo(const ClipCase& c, std::ostream* os) {
  *os << c.name;
}

const ClipCase kClipCases[] = {
    {"music", 16, 30, true},           {"click", 0.02, 0.15, false},
    {"scrub", 0.1, 0.5, false},        {"fireworks", 1.5, 2.5, false},
    {"blockPlace", 0.1, 0.4, false},   {"blockWrong", 0.15, 0.6, false},
    {"blockexplode", 0.6, 1.8, false}, {"electric", 0.7, 1.3, false},
    {"Glassbreak", 1.0, 2.0, false},
};

// One bank for the whole suite: the clips are made once, as in the game.
sound::ClipBank& bank() {
  static const std::shared_ptr<sound::ClipBank> b = makeGameClipBank();
  return *b;
}
// What a clip sounds like from its start: an effect whole, the tune's first two turns.
const std::vector<float>& heard(std::string_view name) {
  static std::map<std::string, std::vector<float>, std::less<>> rendered;
  auto it = rendered.find(name);
  if (it == rendered.end()) {
    const Clip& clip = bank().get(name);
    it = rendered
             .emplace(std::string(name),
                      sound::renderClip(clip, clip.frames() * (clip.loop ? 2 : 1)))
             .first;
  }
  return it->second;
}

class EveryGameClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(EveryGameClip, IsThereWithASensibleLengthAndLoopFlag) {
  const Clip& clip = bank().get(GetParam().name);
  EXPECT_EQ(clip.name, GetParam().name);
  EXPECT_GE(clip.seconds(), GetParam().minSeconds);
  EXPECT_LE(clip.seconds(), GetParam().maxSeconds);
  EXPECT_EQ(clip.loop, GetParam().loop);
  EXPECT_GT(clip.volume, 0.0f);
  EXPECT_LE(clip.volume, 1.0f);
}

TEST_P(EveryGameClip, IsCleanWithHeadroomNoDcAndSilentEdges) {
  const std::vector<float>& s = heard(GetParam().name);
  const sound::synth::Levels levels = sound::synth::measure(s);
  EXPECT_LT(levels.peak, 0.9f);
  EXPECT_GT(levels.rms, 0.01f) << "too quiet to be heard";
  EXPECT_LT(std::abs(levels.mean), 1e-3f);
  EXPECT_LT(std::abs(s.front()), 1e-3f);
  if (!GetParam().loop) {
    EXPECT_LT(std::abs(s.back()), 1e-3f);
  }
  for (float x : s) ASSERT_TRUE(std::isfinite(x));
}

INSTANTIATE_TEST_SUITE_P(GameClips, EveryGameClip, ::testing::ValuesIn(kClipCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameClips, HoldTheTuneAndEveryEffectOfTheSoundTable) {
  std::vector<std::string> expected{std::string(kMusicClipName)};
  for (const auto& [id, name, recipe] : kSoundTable) expected.emplace_back(name);
  EXPECT_EQ(makeGameClipBank()->names(), expected);
}

// A sound added to the table must come with its expected length above.
TEST(GameClips, EverySoundOfTheTableHasItsCase) {
  for (const SoundRow& row : kSoundTable) {
    bool listed = false;
    for (const ClipCase& c : kClipCases) listed = listed || c.name == row.name;
    EXPECT_TRUE(listed) << row.name << " has no case in kClipCases";
  }
}

TEST(GameClips, NoneIsMadeBeforeItIsAskedFor) {
  const auto fresh = makeGameClipBank();
  for (const std::string& name : fresh->names()) EXPECT_FALSE(fresh->made(name)) << name;
  // The tune is made as it plays: asking for it keeps no samples.
  EXPECT_TRUE(fresh->get(kMusicClipName).samples.empty());
}

TEST(GameClips, TheTuneGoesRoundWithoutASeam) {
  const Clip& music = bank().get(kMusicClipName);
  const std::size_t loop = music.frames();
  const std::vector<float> s = sound::renderClip(music, 3 * loop);
  // After its first turn the tune repeats itself: the notes start again on time and the echo
  // and the room carry over.
  float worst = 0;
  for (std::size_t i = 0; i < loop; ++i)
    worst = std::max(worst, std::abs(s[2 * loop + i] - s[loop + i]));
  EXPECT_LT(worst, 1e-3f);
  // No jump where one turn meets the next.
  const std::vector<float> turn(s.begin() + long(2 * loop) - 64, s.begin() + long(2 * loop) + 64);
  EXPECT_LE(sound::testing::largestJump(turn), sound::testing::largestJump(s));
  EXPECT_LT(sound::testing::largestJump(turn), 0.05f);
}

TEST(GameClips, TheTuneIsClearlyQuieterThanEveryEffect) {
  const Clip& music = bank().get(kMusicClipName);
  const float musicPeak = sound::synth::measure(heard(kMusicClipName)).peak * music.volume;
  for (const auto& [id, name, recipe] : kSoundTable) {
    const Clip& effect = bank().get(name);
    EXPECT_LT(musicPeak, 0.75f * sound::synth::measure(effect.samples).peak * effect.volume)
        << name;
  }
}

TEST(GameClips, AreTheSameSoundsEveryTime) {
  const auto fresh = makeGameClipBank();
  for (const std::string& name : fresh->names()) {
    const Clip& clip = fresh->get(name);
    EXPECT_EQ(
        sound::renderClip(clip, std::min<std::size_t>(clip.frames(), kSampleRate * 3)),
        sound::renderClip(bank().get(name), std::min<std::size_t>(clip.frames(), kSampleRate * 3)))
        << name;
  }
}

TEST(GameClips, AClipIsWrittenAsAWavFile) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("trigon-game-clips-test-click-" + std::to_string(::getpid()) + ".wav"))
                               .string();
  ASSERT_TRUE(sound::writeClipWav(bank().get("click"), path));
  EXPECT_EQ(std::filesystem::file_size(path), 44 + 2 * bank().get("click").samples.size());
  std::filesystem::remove(path);
  EXPECT_FALSE(sound::writeClipWav(bank().get("click"), "/nonexistent-folder/click.wav"));
}

}  // namespace
}  // namespace trigon
