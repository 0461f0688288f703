// The game's own small synthesizer: oscillators, envelopes, noise, filters and room effects.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace trigon::sound::synth {

using Buffer = std::vector<float>;

inline constexpr double kPi = 3.14159265358979323846;

// Whole samples in `seconds` at the clip rate.
int frames(double seconds);
double midiToHz(double note);

// A seeded generator, so that every build of a clip is the same sound.
class Noise {
 public:
  explicit Noise(std::uint32_t seed);
  double uniform();  // [0, 1)
  double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  float white() { return float(uniform() * 2.0 - 1.0); }

 private:
  std::uint64_t state_;
};

// A second-order filter; the coefficients can be moved while it runs, for sweeps.
class Biquad {
 public:
  enum class Kind { Lowpass, Highpass, Bandpass };
  Biquad(Kind kind, double hz, double q);
  void tune(double hz, double q);
  float process(float x);

 private:
  Kind kind_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Whole-buffer filters.
void lowpass(Buffer& b, double hz, double q = 0.707);
void highpass(Buffer& b, double hz, double q = 0.707);
void bandpass(Buffer& b, double hz, double q);
// A bandpass whose centre glides exponentially from hz0 to hz1 over the buffer.
void sweptBandpass(Buffer& b, double hz0, double hz1, double q);

// Sources. A glide moves the pitch exponentially from hz0 towards hz1 with time constant `tau`.
Buffer sine(double seconds, double hz0, double hz1 = 0, double tau = 1);
// Band-limited (additive) square and saw, so high notes do not alias into harshness.
Buffer square(double seconds, double hz, double maxHz = 8000);
Buffer saw(double seconds, double hz, double maxHz = 8000);
Buffer noise(double seconds, std::uint32_t seed);
// Two-operator FM: a carrier with one modulator at `ratio`, whose index decays with `indexTau`.
Buffer fm(double seconds, double hz, double ratio, double index, double indexTau);
// A plucked string (Karplus-Strong with a fractional delay so it stays in tune).
Buffer pluck(double seconds, double hz, double brightness, std::uint32_t seed);

// Envelopes, applied in place.
// A linear attack then an exponential decay with time constant `tau`.
void attackDecay(Buffer& b, double attack, double tau);
// Smooth (raised-cosine) fades at both ends.
void fadeEdges(Buffer& b, double fadeIn, double fadeOut);
void gain(Buffer& b, float g);
// Gentle saturation: peaks are rounded off instead of clipped.
void saturate(Buffer& b, float drive);

// Adds `src` to `dst` from `atSeconds`. With `wrap` the part beyond the end comes round to the
// start, which is how a looping tune lets its last notes ring into its first bar.
void mixInto(Buffer& dst, const Buffer& src, double atSeconds, float g = 1, bool wrap = false);

// Room effects, a sample at a time, for sound made as it plays.
// A feedback echo whose repeats grow darker; returns the input with its echoes.
class Echo {
 public:
  Echo(double delay, float feedback, float mix);
  float process(float x);

 private:
  Buffer ring_;
  std::size_t p_ = 0;
  float damp_ = 0;
  float feedback_, mix_;
};

// A Schroeder-style room: parallel damped combs into series allpasses; returns the wet part.
class Room {
 public:
  explicit Room(float size);
  float process(float x);

 private:
  struct Line {
    Buffer line;
    float store = 0;
    int p = 0;
  };
  std::array<Line, 4> combs_;
  std::array<Line, 2> allpasses_;
  float feedback_;
};

// The same over whole buffers. With `wrap` the buffer is treated as a loop: the effect runs over it
// twice and keeps the second pass, so the echoes of the end already sound at the start.
void echo(Buffer& b, double delay, float feedback, float mix, bool wrap = false);
void reverb(Buffer& b, float room, float mix, bool wrap = false);

// The last step of every clip: no DC, edges faded to silence, peak set to `peak`.
void finish(Buffer& b, float peak, double fadeIn, double fadeOut);

struct Levels {
  float peak = 0;
  float rms = 0;
  float mean = 0;
};
Levels measure(const Buffer& b);

}  // namespace trigon::sound::synth
