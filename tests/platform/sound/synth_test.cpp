// The synthesizer's building blocks: in tune, filters that filter, loops that wrap, clean finishes.
#include "platform/sound/synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/sound/clip.h"
#include "sound_test_support.h"

namespace trigon::sound::synth {
namespace {

// The strongest period near the expected one, refined between samples.
double measureHz(const Buffer& b, double expectedHz) {
  // The middle half leaves out the onset, and the last quarter stays free so that b[i + lag] does
  // not run past the end. For half a second of sound that is 0.125 s of room, while the longest
  // lag at 110 Hz is about 0.011 s.
  const std::size_t from = b.size() / 4, count = b.size() / 2;
  auto correlation = [&](int lag) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += double(b[i]) * b[i + lag];
    return sum;
  };
  const int expected = int(kSampleRate / expectedHz);
  int best = expected;
  // Between 0.8 and 1.25 times the expected period there is neither lag zero nor double the
  // period, both of which would also correlate strongly.
  for (int lag = expected * 4 / 5; lag <= expected * 5 / 4; ++lag) {
    if (correlation(lag) > correlation(best)) best = lag;
  }
  // A parabola through the three correlations puts the peak between whole lags. With l = 8, c = 10
  // and r = 9 the shift is 0.5 * -1 / -3, about 0.17 towards r. At a period of 100 samples one
  // whole sample is about 17 cents, too coarse for a limit of three.
  const double l = correlation(best - 1), c = correlation(best), r = correlation(best + 1);
  return kSampleRate / (best + 0.5 * (l - r) / (l - 2 * c + r));
}

// Positive when hz is sharp of the reference; an octave is 1200. Three cents at 440 Hz are about
// 0.76 Hz.
double cents(double hz, double reference) {
  return 1200 * std::log2(hz / reference);
}

struct PitchCase {
  const char* source;
  double hz;
};
void PrintTo(const PitchCase& c, std::ostream* os) {
  *os << c.source << " " << c.hz << " Hz";
}

class InTune : public ::testing::TestWithParam<PitchCase> {};

TEST_P(InTune, WithinThreeCents) {
  const double hz = GetParam().hz;
  const std::string source = GetParam().source;
  // Any other source name falls through to the sine, so a new generator needs a branch here as
  // well as a case in the list.
  const Buffer b = source == "pluck" ? pluck(0.5, hz, 0.5, 7)
                   : source == "fm"  ? fm(0.5, hz, 2.0, 1.0, 10)
                                     : sine(0.5, hz);
  EXPECT_NEAR(cents(measureHz(b, hz), hz), 0, 3);
}

INSTANTIATE_TEST_SUITE_P(Synth, InTune,
                         ::testing::Values(PitchCase{"sine", 440}, PitchCase{"fm", 261.6},
                                           PitchCase{"pluck", 110}, PitchCase{"pluck", 392},
                                           PitchCase{"pluck", 1046.5}));

struct FilterCase {
  Biquad::Kind kind;
  double cutoffHz;
  double toneHz;
  // Bounds on the peak of the filtered tone, which equals the gain as long as the sine itself
  // peaks at one.
  float minGain;
  float maxGain;
};
void PrintTo(const FilterCase& c, std::ostream* os) {
  *os << (c.kind == Biquad::Kind::Lowpass ? "lowpass " : "other ") << c.cutoffHz << " Hz at "
      << c.toneHz << " Hz";
}

class FilterResponse : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterResponse, PassesAndStopsTheRightTones) {
  const FilterCase& c = GetParam();
  Buffer b = sine(0.5, c.toneHz);
  Biquad filter(c.kind, c.cutoffHz, c.kind == Biquad::Kind::Bandpass ? 2.0 : 0.707);
  // The filter carries state from one sample to the next, so one instance has to see the samples
  // in order.
  for (float& s : b) s = filter.process(s);
  // Only the second half is measured, after the filter's response to the sudden start has died
  // away.
  const float level = measure(Buffer(b.begin() + b.size() / 2, b.end())).peak;
  EXPECT_GE(level, c.minGain);
  EXPECT_LE(level, c.maxGain);
}

using Kind = Biquad::Kind;
// A second-order lowpass falls about 12 dB an octave, so 8000 Hz, three octaves above the cutoff,
// comes out near 1/64 or 0.016, under the bound of 0.03.
INSTANTIATE_TEST_SUITE_P(Synth, FilterResponse,
                         ::testing::Values(FilterCase{Kind::Lowpass, 1000, 200, 0.95f, 1.05f},
                                           FilterCase{Kind::Lowpass, 1000, 8000, 0.0f, 0.03f},
                                           FilterCase{Kind::Highpass, 1000, 8000, 0.95f, 1.05f},
                                           FilterCase{Kind::Highpass, 1000, 100, 0.0f, 0.03f},
                                           FilterCase{Kind::Bandpass, 2000, 2000, 0.95f, 1.05f},
                                           FilterCase{Kind::Bandpass, 2000, 200, 0.0f, 0.1f}));

TEST(Synth, SeededNoiseRepeatsAndDiffersBySeed) {
  EXPECT_EQ(noise(0.01, 5), noise(0.01, 5));
  EXPECT_NE(noise(0.01, 5), noise(0.01, 6));
  const Levels l = measure(noise(1.0, 5));
  EXPECT_NEAR(l.mean, 0, 0.01);
  EXPECT_NEAR(l.rms, 1 / std::sqrt(3.0), 0.01);  // uniform on -1..1
}

TEST(Synth, AWrappedNoteRingsOnIntoTheStartOfTheLoop) {
  Buffer loop(1000, 0.0f);
  // The note starts at sample 900 of 1000: 100 samples fit before the end and the other 200 wrap
  // round to 0 through 199, at half gain. The checks sit on both sides of these edges.
  mixInto(loop, Buffer(300, 1.0f), 900.0 / kSampleRate, 0.5f, true);
  EXPECT_EQ(loop[899], 0.0f);
  EXPECT_EQ(loop[950], 0.5f);
  EXPECT_EQ(loop[199], 0.5f);
  EXPECT_EQ(loop[200], 0.0f);
  Buffer clipped(1000, 0.0f);
  // Without the wrap flag the 200 samples past the end are dropped.
  mixInto(clipped, Buffer(300, 1.0f), 900.0 / kSampleRate, 0.5f);
  EXPECT_EQ(clipped[0], 0.0f);
}

TEST(Synth, FinishingRemovesDcSilencesTheEdgesAndSetsThePeak) {
  Buffer b = sine(0.2, 300);
  // The tone now swings between about 0.1 and 0.7, so its mean is far from zero.
  for (float& s : b) s = 0.4f + 0.3f * s;
  finish(b, 0.8f, 0.005, 0.02);
  const Levels l = measure(b);
  // These demands pull against each other: taking out the mean after the fades would lift the
  // edges off zero, and fading afterwards would bring some mean back. They have to hold together
  // on one buffer.
  EXPECT_NEAR(l.peak, 0.8f, 1e-6f);
  EXPECT_LT(std::abs(l.mean), 1e-6f);
  EXPECT_EQ(b.front(), 0.0f);
  EXPECT_EQ(b.back(), 0.0f);
  EXPECT_LT(testing::largestJump(b), 0.1f) << "the fades are smooth";
}

}  // namespace
}  // namespace trigon::sound::synth
