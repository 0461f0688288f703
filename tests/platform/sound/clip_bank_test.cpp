// The game's sound bank: every clip is there, clean, of a sensible length, and the tune loops.
#include "platform/sound/clip_bank.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "platform/scene/error.h"
#include "platform/sound/synth.h"
#include "sound_test_support.h"

namespace trigon::sound {
namespace {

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

class EveryGameClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(EveryGameClip, IsThereWithASensibleLengthAndLoopFlag) {
  const Clip& clip = gameClip(GetParam().name);
  EXPECT_EQ(clip.name, GetParam().name);
  EXPECT_GE(clip.seconds(), GetParam().minSeconds);
  EXPECT_LE(clip.seconds(), GetParam().maxSeconds);
  EXPECT_EQ(clip.loop, GetParam().loop);
  EXPECT_GT(clip.volume, 0.0f);
  EXPECT_LE(clip.volume, 1.0f);
}

TEST_P(EveryGameClip, IsCleanWithHeadroomNoDcAndSilentEdges) {
  const Clip& clip = gameClip(GetParam().name);
  const synth::Levels levels = synth::measure(clip.samples);
  EXPECT_LT(levels.peak, 0.9f);
  EXPECT_GT(levels.rms, 0.01f) << "too quiet to be heard";
  EXPECT_LT(std::abs(levels.mean), 1e-4f);
  EXPECT_LT(std::abs(clip.samples.front()), 1e-3f);
  EXPECT_LT(std::abs(clip.samples.back()), 1e-3f);
  for (float s : clip.samples) ASSERT_TRUE(std::isfinite(s));
}

INSTANTIATE_TEST_SUITE_P(ClipBank, EveryGameClip, ::testing::ValuesIn(kClipCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClipBank, HoldsTheTuneAndEveryEffectOfTheSoundTable) {
  EXPECT_NE(sharedGameClip(kMusicClipName), nullptr);
  for (std::string_view name : kEffectClipNames) EXPECT_NE(sharedGameClip(name), nullptr) << name;
  EXPECT_EQ(ClipBank::game().clips().size(), kEffectClipNames.size() + 1);
}

TEST(ClipBank, TheTuneTurnsOverQuietlyAndWithoutAJump) {
  const std::vector<float>& s = gameClip("music").samples;
  const float seam = std::abs(s.front() - s.back());
  EXPECT_LE(seam, testing::largestJump(s));
  EXPECT_LT(seam, 0.01f);
  // Notes must not be chopped by the edge fades: the last 50 ms are only echo and room.
  const std::size_t window = kSampleRate / 20;
  EXPECT_LT(testing::rms(s, s.size() - window, window), 0.5f * synth::measure(s).rms);
}

TEST(ClipBank, TheTuneIsClearlyQuieterThanEveryEffect) {
  const Clip& music = gameClip("music");
  const float musicPeak = synth::measure(music.samples).peak * music.volume;
  for (std::string_view name : kEffectClipNames) {
    const Clip& effect = gameClip(name);
    EXPECT_LT(musicPeak, 0.75f * synth::measure(effect.samples).peak * effect.volume) << name;
  }
}

TEST(ClipBank, SynthesizesTheSameSoundsEveryTime) {
  const ClipBank fresh;
  for (const auto& clip : ClipBank::game().clips()) {
    ASSERT_NE(fresh.find(clip->name), nullptr);
    EXPECT_EQ(fresh.find(clip->name)->samples, clip->samples) << clip->name;
  }
}

TEST(ClipBank, AnUnknownNameIsAMissingKey) {
  EXPECT_THROW(gameClip("Click"), MissingKeyError);
  EXPECT_EQ(sharedGameClip("nope"), nullptr);
  EXPECT_FALSE(renderClipToWav("nope", "/tmp/never-written.wav"));
}

TEST(ClipBank, RendersAClipToAWavFile) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("trigon-clip-bank-test-click-" + std::to_string(::getpid()) + ".wav"))
                               .string();
  ASSERT_TRUE(renderClipToWav("click", path));
  EXPECT_EQ(std::filesystem::file_size(path), 44 + 2 * gameClip("click").samples.size());
  std::filesystem::remove(path);
  EXPECT_FALSE(renderClipToWav("click", "/nonexistent-folder/click.wav"));
}

}  // namespace
}  // namespace trigon::sound
