// The two-voice mixer: cut-offs, fades without clicks, seamless loops, and the mix itself.
#include "platform/sound/mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "sound_test_support.h"

namespace trigon::sound {
namespace {

using testing::constantClip;
using testing::rampClip;

// Renders in odd-sized blocks, as an audio device would, so block edges get exercised.
std::vector<float> render(Mixer& mixer, int frames) {
  std::vector<float> out(frames);
  for (int done = 0; done < frames;) {
    const int block = std::min(frames - done, 97);
    mixer.render(out.data() + done, block);
    done += block;
  }
  return out;
}

void append(std::vector<float>& to, const std::vector<float>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

TEST(Mixer, ANewEffectCutsOffThePreviousOne) {
  Mixer mixer;
  mixer.start(Output::Effect, constantClip("long", 0.5f, 10000));
  render(mixer, 1000);
  mixer.start(Output::Effect, constantClip("next", 0.25f, 10000));
  const std::vector<float> out = render(mixer, 1000);
  EXPECT_TRUE(mixer.isPlaying(Output::Effect));
  for (int i = Mixer::kFadeFrames + 1; i < 1000; ++i) ASSERT_FLOAT_EQ(out[i], 0.25f) << i;
}

TEST(Mixer, StartingStoppingAndCuttingOffNeverJumps) {
  Mixer mixer;
  std::vector<float> heard;
  mixer.start(Output::Music, constantClip("music", 0.8f, 5000, true));
  append(heard, render(mixer, 500));
  mixer.start(Output::Effect, constantClip("up", 0.6f, 5000));
  append(heard, render(mixer, 500));
  mixer.start(Output::Effect, constantClip("down", -0.6f, 5000));
  append(heard, render(mixer, 500));
  mixer.start(Output::Effect, nullptr);
  append(heard, render(mixer, 500));
  mixer.start(Output::Effect, constantClip("again", 0.6f, 5000));
  append(heard, render(mixer, 500));
  mixer.stop(Output::Effect);
  mixer.stop(Output::Music);
  append(heard, render(mixer, 500));

  // Each voice may move by its level over the 5 ms fade per sample, and no more.
  const float allowed = (0.8f + 0.6f + 0.6f) / Mixer::kFadeFrames;
  EXPECT_LE(std::abs(heard.front()), allowed);
  EXPECT_LE(testing::largestJump(heard), allowed);
  EXPECT_EQ(heard.back(), 0.0f);
  EXPECT_FALSE(mixer.isPlaying(Output::Music));
  EXPECT_FALSE(mixer.isPlaying(Output::Effect));
}

TEST(Mixer, StoppingEndsPlayingAtOnceAndSoundAfterTheFade) {
  Mixer mixer;
  mixer.start(Output::Music, constantClip("music", 0.5f, 1000, true));
  render(mixer, 2000);
  mixer.stop(Output::Music);
  EXPECT_FALSE(mixer.isPlaying(Output::Music));
  const std::vector<float> out = render(mixer, 1000);
  EXPECT_GT(out[0], 0.0f);
  for (int i = Mixer::kFadeFrames; i < 1000; ++i) ASSERT_EQ(out[i], 0.0f) << i;
}

TEST(Mixer, LoopingMusicWrapsRoundSeamlessly) {
  Mixer mixer;
  const auto clip = rampClip("music", 1000, 0.0005f, true, 0.5f);
  mixer.start(Output::Music, clip);
  const std::vector<float> out = render(mixer, 3500);
  for (int i = 0; i < 3500; ++i) ASSERT_FLOAT_EQ(out[i], 0.5f * clip->samples[i % 1000]) << i;
  EXPECT_TRUE(mixer.isPlaying(Output::Music));
}

TEST(Mixer, AnEffectEndsByItselfAtTheEndOfItsClip) {
  Mixer mixer;
  const auto clip = rampClip("click", 300, 0.001f);
  mixer.start(Output::Effect, clip);
  const std::vector<float> out = render(mixer, 1000);
  for (int i = 0; i < 300; ++i) ASSERT_FLOAT_EQ(out[i], clip->samples[i]) << i;
  for (int i = 300; i < 1000; ++i) ASSERT_EQ(out[i], 0.0f) << i;
  EXPECT_FALSE(mixer.isPlaying(Output::Effect));
}

TEST(Mixer, MixesMusicAndEffectAtTheirClipVolumes) {
  Mixer mixer;
  mixer.start(Output::Music, constantClip("music", 0.2f, 4000, true, 0.5f));
  mixer.start(Output::Effect, constantClip("effect", 0.3f, 4000, false, 0.8f));
  const std::vector<float> out = render(mixer, 1000);
  EXPECT_NEAR(out[999], 0.2f * 0.5f + 0.3f * 0.8f, 1e-6f);
  EXPECT_TRUE(mixer.isPlaying(Output::Music));
  EXPECT_TRUE(mixer.isPlaying(Output::Effect));
}

TEST(Mixer, StartingAnEffectLeavesTheMusicAlone) {
  Mixer mixer;
  const auto music = rampClip("music", 700, 0.0004f, true);
  mixer.start(Output::Music, music);
  std::vector<float> heard = render(mixer, 500);
  mixer.start(Output::Effect, constantClip("effect", 0.0f, 200));
  append(heard, render(mixer, 1000));
  for (int i = 0; i < 1500; ++i) ASSERT_FLOAT_EQ(heard[i], music->samples[i % 700]) << i;
}

// Music and an effect that peak together: the quiet part of the mix is left as it is, and the
// peaks stay below full scale without a flat (clipped) top.
TEST(Mixer, BendsPeaksBelowFullScaleWithoutClipping) {
  for (float sign : {1.0f, -1.0f}) {
    SCOPED_TRACE(sign);
    Mixer mixer;
    const auto music = rampClip("music", 2000, sign * 0.0004f, true);  // up to 0.8
    mixer.start(Output::Music, music);
    mixer.start(Output::Effect, constantClip("effect", sign * 0.7f, 4000));
    const std::vector<float> out = render(mixer, 2000);
    for (int i = Mixer::kFadeFrames; i < 2000; ++i) {
      const float sum = music->samples[size_t(i)] + sign * 0.7f;
      if (std::abs(sum) <= 0.8f) {
        ASSERT_FLOAT_EQ(out[size_t(i)], sum) << i;
      }
      ASSERT_LT(std::abs(out[size_t(i)]), 1.0f) << i;
      ASSERT_GT(sign * (out[size_t(i)] - out[size_t(i) - 1]), 0.0f) << "a flat top at " << i;
    }
    EXPECT_GT(std::abs(out.back()), 0.98f) << "peaks still reach close to full scale";
  }
}

}  // namespace
}  // namespace trigon::sound

namespace trigon::sound {
namespace {

// Counts its samples out: 0.001, 0.002, ... so a skipped or repeated one shows.
class CountingStream : public Stream {
 public:
  void render(float* out, int frames) override {
    for (int i = 0; i < frames; ++i) out[i] = 0.001f * float(++made_ % 500);
  }

 private:
  int made_ = 0;
};

std::shared_ptr<const Clip> streamedClip(std::size_t frames, bool loop) {
  auto clip = std::make_shared<Clip>();
  clip->name = "streamed";
  clip->loop = loop;
  clip->streamFrames = frames;
  clip->stream = [] { return std::make_unique<CountingStream>(); };
  return clip;
}

TEST(Mixer, AStreamedClipPlaysItsSamplesInOrderFromAFreshStreamEachStart) {
  Mixer mixer;
  for (int start = 0; start < 2; ++start) {
    mixer.start(Output::Music, streamedClip(3000, true));
    const std::vector<float> out = render(mixer, 4000);  // past one pass: it loops on
    // It fades in (its first sample is not known ahead), then every sample follows in order.
    for (int i = Mixer::kFadeFrames; i < 4000; ++i)
      ASSERT_FLOAT_EQ(out[size_t(i)], 0.001f * float((i + 1) % 500))
          << "start " << start << " at " << i;
    EXPECT_TRUE(mixer.isPlaying(Output::Music));
  }
}

TEST(Mixer, AStreamedEffectEndsAfterOnePass) {
  Mixer mixer;
  mixer.start(Output::Effect, streamedClip(1000, false));
  const std::vector<float> out = render(mixer, 1500);
  EXPECT_FLOAT_EQ(out[998], 0.499f);  // its last sample but one
  for (int i = 1000; i < 1500; ++i) ASSERT_EQ(out[size_t(i)], 0.0f) << i;
  EXPECT_FALSE(mixer.isPlaying(Output::Effect));
}

// A stream that notes the thread that frees it.
class NotingStream : public Stream {
 public:
  explicit NotingStream(std::atomic<std::thread::id>* freedOn) : freedOn_(freedOn) {}
  ~NotingStream() override { freedOn_->store(std::this_thread::get_id()); }
  void render(float* out, int frames) override { std::fill(out, out + frames, 0.25f); }

 private:
  std::atomic<std::thread::id>* freedOn_;
};

// The audio callback must not free memory: a voice that ended there, or was cut off, is freed
// by the next call from the game's side.
TEST(Mixer, TheRendererFreesNoVoiceItIsDoneWith) {
  Mixer mixer;
  std::atomic<std::thread::id> freedOn[2];
  auto clipFreedAt = [&](int k, bool loop) {
    auto clip = std::make_shared<Clip>();
    clip->loop = loop;
    clip->streamFrames = 300;
    clip->stream = [&freedOn, k] { return std::make_unique<NotingStream>(&freedOn[k]); };
    return clip;
  };
  auto renderElsewhere = [&](int frames) {
    std::thread device([&] { render(mixer, frames); });
    device.join();
  };
  const std::thread::id none, game = std::this_thread::get_id();
  mixer.start(Output::Effect, clipFreedAt(0, false));  // ends by itself
  mixer.start(Output::Music, clipFreedAt(1, true));    // cut off by a stop
  renderElsewhere(400);
  EXPECT_FALSE(mixer.isPlaying(Output::Effect));
  EXPECT_EQ(freedOn[0].load(), none) << "the effect that ended was freed by the renderer";
  mixer.stop(Output::Music);
  EXPECT_EQ(freedOn[0].load(), game);
  renderElsewhere(400);
  EXPECT_FALSE(mixer.isPlaying(Output::Music));
  EXPECT_EQ(freedOn[1].load(), none) << "the music faded out was freed by the renderer";
  mixer.stop(Output::Effect);
  EXPECT_EQ(freedOn[1].load(), game);
}

// A host rests its device while the mixer is silent, so a start must count before the renderer
// has taken it, and a fade must finish before the mixer reads as silent.
TEST(Mixer, IsSilentOnlyWhenNothingPlaysFadesOrWaitsToStart) {
  Mixer mixer;
  EXPECT_TRUE(mixer.silent());
  mixer.start(Output::Effect, constantClip("tick", 0.5f, 300));
  EXPECT_FALSE(mixer.silent()) << "a start not yet rendered";
  render(mixer, 100);
  EXPECT_FALSE(mixer.silent());
  render(mixer, 400);
  EXPECT_TRUE(mixer.silent()) << "the effect ended";
  mixer.start(Output::Music, constantClip("tune", 0.5f, 1000, true));
  render(mixer, 400);  // past its fade in
  mixer.stop(Output::Music);
  render(mixer, Mixer::kFadeFrames / 2);
  EXPECT_FALSE(mixer.silent()) << "the music is still fading";
  render(mixer, Mixer::kFadeFrames);
  EXPECT_TRUE(mixer.silent());
}

}  // namespace
}  // namespace trigon::sound
