// The game's own small synthesizer: oscillators, envelopes, noise, filters and room effects.
#include "platform/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sound/clip.h"

namespace trigon::sound::synth {

// Makes and shapes buffers of float samples at kSampleRate. The generators return a new buffer
// sized by frames(), which rounds seconds to whole samples and turns a negative length into none;
// envelopes, filters and effects then change a buffer in place, and mixInto adds one onto another.
// The filter, echo and room objects take one sample at a time and carry their history between
// calls, and the buffer functions run a fresh one over the whole buffer. Noise follows from its
// seed alone, so equal seeds repeat exactly.
int frames(double seconds) {
  return std::max(0, int(std::lround(seconds * kSampleRate)));
}

double midiToHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

Noise::Noise(std::uint32_t seed) : state_(0x9E3779B97F4A7C15ull ^ seed) {}

double Noise::uniform() {
  // splitmix64: cheap, well mixed, and the same on every platform.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 53 bits fill a double's precision exactly; divided by 2^53 they give 0 up to, but not
  // including, 1.
  return double(z >> 11) * (1.0 / 9007199254740992.0);
}

Biquad::Biquad(Kind kind, double hz, double q) : kind_(kind) {
  tune(hz, q);
}

void Biquad::tune(double hz, double q) {
  // Staying below half the sample rate keeps sin(w0), and so alpha, above zero for a positive q,
  // which the filter needs to be stable.
  hz = std::clamp(hz, 10.0, 0.45 * kSampleRate);
  const double w0 = 2 * kPi * hz / kSampleRate;
  const double c = std::cos(w0);
  const double alpha = std::sin(w0) / (2 * q);
  const double a0 = 1 + alpha;
  switch (kind_) {
    case Kind::Lowpass:
      b0_ = (1 - c) / 2, b1_ = 1 - c, b2_ = (1 - c) / 2;
      break;
    case Kind::Highpass:
      b0_ = (1 + c) / 2, b1_ = -(1 + c), b2_ = (1 + c) / 2;
      break;
    case Kind::Bandpass:
      b0_ = alpha, b1_ = 0, b2_ = -alpha;
      break;
  }
  b0_ /= a0, b1_ /= a0, b2_ /= a0;
  a1_ = -2 * c / a0;
  a2_ = (1 - alpha) / a0;
}

float Biquad::process(float x) {
  // The history holds plain inputs and outputs, not values scaled by the coefficients, so tune can
  // change the pitch mid-signal without a restart.
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return float(y);
}

namespace {

void runFilter(Buffer& b, Biquad f) {
  for (float& s : b) s = f.process(s);
}

}  // namespace

void lowpass(Buffer& b, double hz, double q) {
  runFilter(b, Biquad(Biquad::Kind::Lowpass, hz, q));
}

void highpass(Buffer& b, double hz, double q) {
  runFilter(b, Biquad(Biquad::Kind::Highpass, hz, q));
}

void bandpass(Buffer& b, double hz, double q) {
  runFilter(b, Biquad(Biquad::Kind::Bandpass, hz, q));
}

void sweptBandpass(Buffer& b, double hz0, double hz1, double q) {
  Biquad f(Biquad::Kind::Bandpass, hz0, q);
  const double n = double(std::max<std::size_t>(b.size(), 1));
  for (std::size_t i = 0; i < b.size(); ++i) {
    // Retuning costs a sine, a cosine and a power, so it happens every 16 samples. The sweep is
    // even in pitch, not in hertz: from 400 to 1600 it passes 800 halfway.
    if (i % 16 == 0) f.tune(hz0 * std::pow(hz1 / hz0, double(i) / n), q);
    b[i] = f.process(b[i]);
  }
}

Buffer sine(double seconds, double hz0, double hz1, double tau) {
  Buffer b(frames(seconds));
  if (hz1 <= 0) {
    // A steady pitch comes from the rotation recurrence: no sine call per sample.
    const double w = 2 * kPi * hz0 / kSampleRate, c2 = 2 * std::cos(w);
    // These are sin(-w) and sin(0), the two values the recurrence needs to go on with sin(w),
    // sin(2w) and so forth.
    double prev = -std::sin(w), cur = 0;
    for (float& s : b) {
      s = float(cur);
      const double next = c2 * cur - prev;
      prev = cur, cur = next;
    }
    return b;
  }
  double phase = 0, offset = hz0 - hz1;
  // The distance to hz1 shrinks by this factor each sample, leaving about 37% of it after tau
  // seconds. Adding up the phase keeps the wave unbroken while the pitch moves.
  const double fall = std::exp(-1.0 / (tau * kSampleRate));
  for (float& s : b) {
    s = float(std::sin(phase));
    phase += 2 * kPi * (hz1 + offset) / kSampleRate;
    offset *= fall;
  }
  return b;
}

namespace {

// Sums harmonics k = 1, 1 + step, ... below maxHz with amplitude 1/k; sin(kx) comes from the
// Chebyshev recurrence, which is far cheaper than a sine call per harmonic.
Buffer additive(double seconds, double hz, double maxHz, int step, double scale) {
  Buffer b(frames(seconds));
  // With hz 440 and maxHz 5000 this is 11, so a step of 2 sums harmonics 1, 3, 5, 7, 9 and 11. The
  // fundamental stays even when it lies above maxHz.
  const int top = std::max(1, int(maxHz / hz));
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double x = 2 * kPi * hz * double(i) / kSampleRate;
    const double s1 = std::sin(x), c2 = 2 * std::cos(x);
    double prev = 0, cur = s1, sum = 0;  // sin(0x), sin(1x)
    for (int k = 1; k <= top; ++k) {
      if ((k - 1) % step == 0) sum += cur / k;
      // Runs for skipped harmonics too, since each sine is built from the two before it.
      const double next = c2 * cur - prev;
      prev = cur, cur = next;
    }
    b[i] = float(sum * scale);
  }
  return b;
}

}  // namespace

Buffer square(double seconds, double hz, double maxHz) {
  return additive(seconds, hz, maxHz, 2, 4 / kPi);
}

Buffer saw(double seconds, double hz, double maxHz) {
  return additive(seconds, hz, maxHz, 1, 2 / kPi);
}

Buffer noise(double seconds, std::uint32_t seed) {
  Noise rng(seed);
  Buffer b(frames(seconds));
  for (float& s : b) s = rng.white();
  return b;
}

Buffer fm(double seconds, double hz, double ratio, double index, double indexTau) {
  Buffer b = sine(seconds, hz * ratio);  // the modulator
  const double wc = 2 * kPi * hz / kSampleRate;
  const double fall = std::exp(-1.0 / (indexTau * kSampleRate));
  double depth = index, phase = 0;
  for (float& s : b) {
    // The buffer still holds the modulator here; each sample is read once before the result
    // replaces it.
    s = float(std::sin(phase + depth * s));
    depth *= fall;
    phase += wc;
    if (phase > kPi) phase -= 2 * kPi;  // small arguments keep the sine call fast
  }
  return b;
}

Buffer pluck(double seconds, double hz, double brightness, std::uint32_t seed) {
  // The averaging filter delays by half a sample and the allpass supplies the fraction.
  double total = kSampleRate / hz - 0.5;
  int n = int(total);
  double frac = total - n;
  // A fraction near zero would put c near 1, where the allpass rings. A total of 100.05 becomes 99
  // plus 1.05, so c is about -0.02 instead of 0.9.
  if (frac < 0.1) --n, frac += 1;
  n = std::max(n, 2);
  const float c = float((1 - frac) / (1 + frac));

  Noise rng(seed);
  Buffer line(n);
  float lp = 0;
  // Brightness 1 leaves the noise white; smaller values smooth it, for a duller attack.
  for (float& s : line) s = lp += float(brightness) * (rng.white() - lp);
  float mean = 0;
  for (float s : line) mean += s / float(n);
  // The averaging filter hardly weakens a constant offset, so one left in the line would linger
  // under the note.
  for (float& s : line) s -= mean;

  Buffer b(frames(seconds));
  float last = 0, apIn = 0, apOut = 0;
  const float damping = 0.996f;
  int p = 0;
  for (float& out : b) {
    const float cur = line[p];
    out = cur;
    // Averaging neighbours wears down high harmonics faster than low ones, as on a real string;
    // the damping makes the low ones die away too.
    const float avg = damping * 0.5f * (cur + last);
    last = cur;
    const float ap = c * avg + apIn - c * apOut;
    apIn = avg, apOut = ap;
    line[p] = ap;
    p = (p + 1) % n;
  }
  return b;
}

void attackDecay(Buffer& b, double attack, double tau) {
  const std::size_t rise = std::size_t(frames(attack));
  const double fall = std::exp(-1.0 / (tau * kSampleRate));
  // The decay starts counting only once the rise is over, so the peak is at full level. With no
  // rise the first branch is never taken and nothing divides by zero.
  double g = 1;
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (i < rise) {
      b[i] *= float(double(i) / double(rise));
    } else {
      b[i] *= float(g);
      g *= fall;
    }
  }
}

namespace {

// The raised-cosine edge window; zero on the first and the last sample.
double edgeWindow(std::size_t i, std::size_t size, std::size_t in, std::size_t out) {
  double w = 1;
  if (i < in) w *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(in));
  const std::size_t fromEnd = size - 1 - i;
  if (fromEnd < out) w *= 0.5 - 0.5 * std::cos(kPi * double(fromEnd) / double(out));
  return w;
}

}  // namespace

void fadeEdges(Buffer& b, double fadeIn, double fadeOut) {
  // At least one sample each, so the end samples become zero even for a fade of no length.
  const std::size_t in = std::max(1, frames(fadeIn)), out = std::max(1, frames(fadeOut));
  const std::size_t n = b.size();
  for (std::size_t i = 0; i < std::min(in, n); ++i) b[i] *= float(edgeWindow(i, n, in, out));
  for (std::size_t i = n - std::min(out, n); i < n; ++i) {
    // Samples before `in` already got both fades in the first loop; in a short buffer a second
    // pass would apply them twice.
    if (i >= in) b[i] *= float(edgeWindow(i, n, in, out));
  }
}

void gain(Buffer& b, float g) {
  for (float& s : b) s *= g;
}

void saturate(Buffer& b, float drive) {
  // Scales the curve so that an input of 1 still comes out as 1; drive must not be zero.
  const float norm = 1.0f / std::tanh(drive);
  for (float& s : b) s = std::tanh(drive * s) * norm;
}

void mixInto(Buffer& dst, const Buffer& src, double atSeconds, float g, bool wrap) {
  if (dst.empty()) return;
  const std::size_t start = std::size_t(frames(atSeconds));
  for (std::size_t i = 0; i < src.size(); ++i) {
    std::size_t j = start + i;
    if (j >= dst.size()) {
      if (!wrap) break;
      // With 100 samples in dst, a start of 90 and i = 15, the sample lands on 5. The remainder
      // also copes with a source that goes round several times.
      j %= dst.size();
    }
    dst[j] += g * src[i];
  }
}

Echo::Echo(double delay, float feedback, float mix)
    : ring_(std::size_t(std::max(1, frames(delay))), 0.0f), feedback_(feedback), mix_(mix) {}

float Echo::process(float x) {
  const float delayed = ring_[p_];
  damp_ += 0.35f * (delayed - damp_);  // a soft lowpass in the loop: repeats grow darker
  // Written after the old value is read, so a sample returns exactly one ring length later.
  ring_[p_] = x + feedback_ * damp_;
  p_ = (p_ + 1) % ring_.size();
  return x + mix_ * damp_;
}

void echo(Buffer& b, double delay, float feedback, float mix, bool wrap) {
  Echo e(delay, feedback, mix);
  // A first pass, its output dropped, leaves the loop's tail in the ring, so the start of the real
  // pass carries the echoes of the end.
  if (wrap)
    for (float x : b) e.process(x);
  for (float& x : b) x = e.process(x);
}

Room::Room(float size) {
  constexpr std::array<int, 4> kCombs = {1116, 1188, 1277, 1356};
  constexpr std::array<int, 2> kAllpasses = {556, 441};
  for (int i = 0; i < 4; ++i) combs_[i].line.assign(kCombs[i], 0.0f);
  for (int i = 0; i < 2; ++i) allpasses_[i].line.assign(kAllpasses[i], 0.0f);
  // Runs from 0.7 to 0.98, below 1 so that the tail dies out; a size of 0.6 gives 0.868.
  feedback_ = 0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f);
}

float Room::process(float x) {
  float wet = 0;
  for (Line& c : combs_) {
    const float y = c.line[c.p];
    // The two weights add up to 1, so this darkens the repeats without raising the loop's gain
    // above feedback_.
    c.store = y * 0.8f + c.store * 0.2f;
    c.line[c.p] = x + feedback_ * c.store;
    c.p = (c.p + 1) % int(c.line.size());
    wet += y;
  }
  wet *= 0.25f;
  for (Line& a : allpasses_) {
    const float y = a.line[a.p];
    a.line[a.p] = wet + 0.5f * y;
    a.p = (a.p + 1) % int(a.line.size());
    wet = y - 0.5f * wet;
  }
  return wet;
}

void reverb(Buffer& b, float room, float mix, bool wrap) {
  Room r(room);
  if (wrap)
    for (float x : b) r.process(x);
  for (float& x : b) x = x + mix * r.process(x);
}

void finish(Buffer& b, float peak, double fadeIn, double fadeOut) {
  if (b.empty()) return;
  const std::size_t in = std::max(1, frames(fadeIn)), out = std::max(1, frames(fadeOut));
  double mean = 0, windowMean = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    b[i] *= float(edgeWindow(i, b.size(), in, out));
    mean += b[i];
    windowMean += edgeWindow(i, b.size(), in, out);
  }
  // Taking the mean out in the shape of the window keeps the faded edges at exact silence.
  const double shift = mean / windowMean;
  float top = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    b[i] -= float(shift * edgeWindow(i, b.size(), in, out));
    top = std::max(top, std::abs(b[i]));
  }
  // Comes after the fades and the shift, which both change the peak. A silent buffer is left as it
  // is, having no peak to scale from.
  if (top > 0) gain(b, peak / top);
}

Levels measure(const Buffer& b) {
  Levels l;
  if (b.empty()) return l;
  double sum = 0, squares = 0;
  for (float s : b) {
    // The peak ignores sign, while the mean keeps it and so shows a constant offset.
    l.peak = std::max(l.peak, std::abs(s));
    sum += s;
    squares += double(s) * s;
  }
  l.mean = float(sum / double(b.size()));
  l.rms = float(std::sqrt(squares / double(b.size())));
  return l;
}

}  // namespace trigon::sound::synth
