// The game's effect sounds, each synthesized from scratch.
#include "audio/sounds/effect_clips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/sound/synth.h"

namespace trigon::sound {

using synth::Buffer;
using synth::frames;
using synth::mixInto;

namespace {

// The bank names the clip after its row of the sound table.
Clip effect(Buffer b, float peak, double fadeIn, double fadeOut) {
  // The filter runs before finish() because it changes the levels that the peak is set from.
  synth::highpass(b, 25);
  synth::finish(b, peak, fadeIn, fadeOut);
  return Clip{{}, std::move(b), false, 1.0f};
}

// Multiplies in place by shape(t), t in seconds from the start of the buffer.
template <class Shape>
void shape(Buffer& b, Shape f) {
  for (std::size_t i = 0; i < b.size(); ++i) b[i] *= float(f(double(i) / kSampleRate));
}

// A tiny burst of bright noise: one spark of a crackle.
Buffer grain(double seconds, double tau, double highpassHz, std::uint32_t seed) {
  Buffer g = synth::noise(seconds, seed);
  synth::highpass(g, highpassHz);
  synth::lowpass(g, 9000);  // sparkle without the hiss that tires the ear
  // The envelope comes after both filters, so they cannot smear the grain's sharp start.
  synth::attackDecay(g, 0.0003, tau);
  return g;
}

// Crackle spark times gather just after their start and thin out, as embers do.
double sparkDelay(synth::Noise& rng, double spread, double latest) {
  // Turns an even random number u into an exponential delay. With a spread of 0.25, u = 0.5 gives
  // 0.17 s, while u = 0.99 would give 1.15 s and is cut to `latest`.
  return std::min(latest, -spread * std::log(1.0 - rng.uniform()));
}

}  // namespace

Clip makeClick() {
  // Three layers start together and die away at different speeds: the tone with 6 ms, the overtone
  // with 3 ms and the noise tick with 2 ms, so the brightest part is gone first.
  Buffer b = synth::sine(0.06, 2000, 1500, 0.01);
  synth::attackDecay(b, 0.0005, 0.006);
  Buffer overtone = synth::sine(0.06, 4100);
  synth::attackDecay(overtone, 0.0003, 0.003);
  mixInto(b, overtone, 0, 0.3f);
  Buffer tick = synth::noise(0.06, 11);
  synth::bandpass(tick, 5000, 1.0);
  synth::attackDecay(tick, 0.0002, 0.002);
  mixInto(b, tick, 0, 0.5f);
  synth::lowpass(b, 9000);
  return effect(std::move(b), 0.5f, 0.0003, 0.01);
}

Clip makeScrub() {
  Buffer b = synth::noise(0.3, 21);
  synth::sweptBandpass(b, 700, 3200, 1.4);
  Buffer body = synth::noise(0.3, 22);
  synth::lowpass(body, 1400);
  mixInto(b, body, 0, 0.35f);
  // The swell is squared, so it is at a quarter halfway (0.045 s) and full at 0.09 s. Both
  // branches give 1 there, so the level does not jump.
  shape(b,
        [](double t) { return t < 0.09 ? (t / 0.09) * (t / 0.09) : std::exp(-(t - 0.09) / 0.06); });
  synth::lowpass(b, 7000);
  return effect(std::move(b), 0.45f, 0.002, 0.03);
}

Clip makeFireworks() {
  Buffer b(frames(2.0), 0.0f);
  synth::Noise rng(31);
  // Each burst and each spark takes the next seed, 46 a pop and 300 to 483 in all, so no two start
  // from the same one.
  std::uint32_t seed = 300;
  struct Pop {
    double at;
    float level;
    double pitch;
  };
  for (const Pop& pop :
       {Pop{0.02, 1.0f, 1.0}, Pop{0.38, 0.75f, 1.2}, Pop{0.72, 0.9f, 0.9}, Pop{1.08, 0.6f, 1.1}}) {
    Buffer thump = synth::sine(0.35, 170 * pop.pitch, 55 * pop.pitch, 0.04);
    synth::attackDecay(thump, 0.002, 0.07);
    mixInto(b, thump, pop.at, 0.9f * pop.level);
    Buffer burst = synth::noise(0.3, seed++);
    synth::lowpass(burst, 2200);
    synth::attackDecay(burst, 0.001, 0.035);
    mixInto(b, burst, pop.at, 0.8f * pop.level);
    for (int k = 0; k < 45; ++k) {
      // The cap keeps the last spark inside the buffer: 1.08 + 0.04 + 0.85 + 0.006 is 1.976 s of
      // 2.0. A later pop or a larger cap needs a longer buffer.
      const double dt = sparkDelay(rng, 0.25, 0.85);
      // Late sparks are fainter: after 0.5 s the factor is down to 0.37, before the random part.
      const double level = pop.level * 0.5 * std::exp(-dt / 0.5) * rng.uniform(0.3, 1.0);
      mixInto(b, grain(0.006, 0.0012, 1800, seed++), pop.at + 0.04 + dt, float(level));
    }
  }
  synth::highpass(b, 30);
  // The reverb runs on the finished mix, so all four pops ring in the same room.
  synth::reverb(b, 0.55f, 0.25f);
  synth::saturate(b, 1.2f);
  return effect(std::move(b), 0.8f, 0.001, 0.15);
}

Clip makeBlockPlace() {
  Buffer b(frames(0.25), 0.0f);
  // The modes of a small wooden block; the lowest gives the clack its little pitch.
  struct Mode {
    double hz;
    float level;
    double tau;
  };
  // The upper modes are about 2.6 and 5.1 times the lowest, not whole multiples, and are both
  // weaker and shorter, so the sound is a knock and not a held note.
  for (const Mode& m :
       {Mode{560, 1.0f, 0.045}, Mode{1455, 0.45f, 0.018}, Mode{2870, 0.18f, 0.008}}) {
    Buffer partial = synth::sine(0.25, m.hz);
    synth::attackDecay(partial, 0.0008, m.tau);
    mixInto(b, partial, 0, m.level);
  }
  Buffer body = synth::sine(0.25, 180, 110, 0.03);
  synth::attackDecay(body, 0.001, 0.035);
  mixInto(b, body, 0, 0.7f);
  Buffer tick = synth::noise(0.02, 41);
  synth::lowpass(tick, 3500);
  synth::attackDecay(tick, 0.0002, 0.0015);
  mixInto(b, tick, 0, 0.5f);
  synth::lowpass(b, 8000);
  return effect(std::move(b), 0.8f, 0.0005, 0.04);
}

Clip makeBlockWrong() {
  Buffer b = synth::sine(0.42, 240, 150, 0.05);
  synth::attackDecay(b, 0.002, 0.12);
  synth::gain(b, 0.8f);
  // Two squares a few hertz apart beat against each other: the buzz of "not there".
  Buffer buzz = synth::square(0.42, 110, 2500);
  // 112.5 against 110 Hz beats 2.5 times a second, one beat in 0.4 s, so the clip of 0.42 s holds
  // about one.
  mixInto(buzz, synth::square(0.42, 112.5, 2500), 0);
  synth::lowpass(buzz, 800, 0.9);
  // A ramp of 12 ms avoids a click at the start; the buzz then holds until 0.22 s and dies away.
  shape(buzz, [](double t) {
    return t < 0.012 ? t / 0.012 : t < 0.22 ? 1.0 : std::exp(-(t - 0.22) / 0.06);
  });
  mixInto(b, buzz, 0, 0.25f);
  return effect(std::move(b), 0.7f, 0.002, 0.06);
}

Clip makeBlockExplode() {
  // The moment of the blast: the whoosh peaks here and the three blast layers start here. They
  // last 1.1 s, so they end at 1.34 s in a buffer of 1.4; moving this later soon needs a longer
  // buffer.
  constexpr double kBoom = 0.24;
  Buffer b(frames(1.4), 0.0f);
  Buffer whoosh = synth::noise(0.3, 51);
  synth::sweptBandpass(whoosh, 350, 2600, 1.1);
  shape(whoosh, [](double t) {
    return t < kBoom ? (t / kBoom) * (t / kBoom) : std::exp(-(t - kBoom) / 0.03);
  });
  mixInto(b, whoosh, 0, 1.0f);
  Buffer sub = synth::sine(1.1, 120, 40, 0.1);
  synth::attackDecay(sub, 0.003, 0.32);
  mixInto(b, sub, kBoom, 1.0f);
  Buffer body = synth::noise(1.1, 52);
  synth::lowpass(body, 700, 0.8);
  synth::attackDecay(body, 0.002, 0.18);
  mixInto(b, body, kBoom, 1.2f);
  Buffer rumble = synth::noise(1.1, 53);
  synth::lowpass(rumble, 180);
  synth::attackDecay(rumble, 0.02, 0.4);
  mixInto(b, rumble, kBoom, 1.5f);
  synth::saturate(b, 1.6f);
  synth::highpass(b, 28);
  synth::reverb(b, 0.5f, 0.18f);
  return effect(std::move(b), 0.85f, 0.003, 0.15);
}

Clip makeElectric() {
  Buffer b(frames(1.0), 0.0f);
  synth::Noise rng(61);
  // The arc's buzz flickers: random short segments at random strengths, smoothed a little so
  // the flicker itself does not click.
  Buffer buzz = synth::saw(1.0, 92, 5000);
  // With the end at 0, the first sample already draws a segment. `smooth` starts at 0, so the buzz
  // fades in.
  double segmentEnd = 0, level = 1, smooth = 0;
  for (std::size_t i = 0; i < buzz.size(); ++i) {
    const double t = double(i) / kSampleRate;
    if (t >= segmentEnd) {
      segmentEnd = t + rng.uniform(0.004, 0.03);
      // About three segments in ten drop to 0.15, which makes the gaps in the buzz; the others lie
      // between 0.5 and 1.
      level = rng.uniform() < 0.3 ? 0.15 : rng.uniform(0.5, 1.0);
    }
    // Each sample closes 2% of the distance to the new level, so a change takes roughly 50
    // samples, a little over 1 ms, and even the shortest segment of 4 ms is heard.
    smooth += (level - smooth) * 0.02;
    buzz[i] *= float(smooth);
  }
  synth::lowpass(buzz, 3800);
  mixInto(b, buzz, 0, 0.7f);
  std::uint32_t seed = 600;
  for (int k = 0; k < 70; ++k) {
    mixInto(b, grain(0.004, 0.0008, 2500, seed++), rng.uniform(0.0, 0.9),
            float(rng.uniform(0.3, 1.0) * 0.6));
  }
  Buffer zap = synth::sine(0.2, 2600, 300, 0.05);
  synth::attackDecay(zap, 0.001, 0.06);
  mixInto(b, zap, 0, 0.5f);
  // Applied after mixing, so buzz, sparks and zap fade together from 0.6 s; by 0.9 s about 8% is
  // left.
  shape(b, [](double t) { return t < 0.6 ? 1.0 : std::exp(-(t - 0.6) / 0.12); });
  return effect(std::move(b), 0.8f, 0.002, 0.08);
}

Clip makeGlassBreak() {
  Buffer b(frames(1.5), 0.0f);
  // The crash and the shorter, narrower crunch make the moment of breaking; the shards below carry
  // the rest.
  Buffer crash = synth::noise(0.5, 71);
  synth::highpass(crash, 2200);
  synth::attackDecay(crash, 0.001, 0.05);
  mixInto(b, crash, 0, 0.9f);
  Buffer crunch = synth::noise(0.2, 72);
  synth::bandpass(crunch, 4800, 2.0);
  synth::attackDecay(crunch, 0.0005, 0.02);
  mixInto(b, crunch, 0, 1.5f);
  // Falling shards: short inharmonic rings, most of them right after the break.
  synth::Noise rng(73);
  for (int k = 0; k < 48; ++k) {
    // The 5 ms offset puts even the earliest shard just after the crash begins.
    const double at = 0.005 + sparkDelay(rng, 0.28, 1.1);
    const double hz = rng.uniform(2400, 5400);
    Buffer tink = synth::sine(0.4, hz);
    // 1.53 and 2.19 are not whole multiples of the base pitch, which gives the ring its glassy,
    // untuned colour.
    mixInto(tink, synth::sine(0.4, hz * 1.53), 0, 0.5f);
    mixInto(tink, synth::sine(0.4, hz * 2.19), 0, 0.25f);
    synth::attackDecay(tink, 0.0005, rng.uniform(0.03, 0.12));
    // Shards that fall later are quieter: one at 0.5 s has 0.37 of the strength it would have at
    // the start.
    mixInto(b, tink, at, float(0.35 * rng.uniform(0.25, 1.0) * std::exp(-at / 0.5)));
  }
  synth::lowpass(b, 11000);
  synth::reverb(b, 0.6f, 0.3f);
  return effect(std::move(b), 0.8f, 0.0005, 0.12);
}

}  // namespace trigon::sound
