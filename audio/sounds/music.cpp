// The looping background tune: eight gentle bars of soft keys, plucks, a bell melody and bass,
// synthesized as it plays.
#include "audio/sounds/music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/stable_sort_by_key.h"
#include "platform/sound/synth.h"

namespace trigon::sound {

using synth::Buffer;
using synth::midiToHz;

namespace {

// 90 beats a minute makes a beat exactly 29400 samples, so the bars land on whole samples and
// the loop is exactly eight bars long.
constexpr double kBeat = 60.0 / 90.0;
constexpr int kBars = 8;
constexpr double kLoopSeconds = kBars * 4 * kBeat;

struct Chord {
  double at;  // in beats from the start of the loop
  std::array<int, 4> notes;
  int root;
};

// Cmaj7  Am7  Fmaj7  G6  Em7  Am7  Dm7  Gsus4-G, which leans back into the first bar.
constexpr std::array<Chord, 9> kChords = {{
    {0, {55, 59, 60, 64}, 48},
    {4, {55, 57, 60, 64}, 45},
    {8, {53, 57, 60, 64}, 41},
    {12, {55, 59, 62, 64}, 43},
    {16, {52, 55, 59, 62}, 40},
    {20, {55, 57, 60, 64}, 45},
    {24, {53, 57, 60, 62}, 38},
    {28, {55, 60, 62, 67}, 43},
    {30, {55, 59, 62, 67}, 43},
}};

struct Note {
  double at;     // beats
  double beats;  // length
  int midi;
};

// The last bar settles on B and lets the loop begin again on E.
constexpr std::array<Note, 30> kMelody = {{
    {0, 1.5, 76},  {1.5, 0.5, 74},  {2, 1, 72},      {3, 1, 67},                        //
    {4, 1.5, 69},  {5.5, 0.5, 72},  {6, 2, 76},                                         //
    {8, 1, 77},    {9, 0.5, 76},    {9.5, 0.5, 72},  {10, 1.5, 69},   {11.5, 0.5, 72},  //
    {12, 2, 74},   {14, 1, 71},     {15, 1, 67},                                        //
    {16, 1.5, 79}, {17.5, 0.5, 76}, {18, 1, 74},     {19, 1, 71},                       //
    {20, 1.5, 72}, {21.5, 0.5, 76}, {22, 1.5, 81},   {23.5, 0.5, 79},                   //
    {24, 1, 77},   {25, 0.5, 76},   {25.5, 0.5, 74}, {26, 1, 72},     {27, 1, 69},      //
    {28, 2, 74},   {30, 2, 71},                                                         //
}};

// Notes are cut (with their own release) at the loop's end, so only the echo and the room ring
// across the turn-over and the edge fades there pass unheard.
double ringFor(double atBeat, double seconds) {
  return std::min(seconds, kLoopSeconds - atBeat * kBeat);
}

const Chord& chordAt(double beat) {
  const Chord* current = &kChords[0];
  for (const Chord& c : kChords) {
    if (c.at <= beat) current = &c;
  }
  return *current;
}

// A soft electric piano: FM with a gentle decaying index, plus a quick tine at the attack.
Buffer keys(double hz, double seconds) {
  Buffer b = synth::fm(seconds, hz, 1.0, 1.1, 0.35);
  Buffer tine = synth::sine(std::min(seconds, 0.3), hz * 4);
  synth::attackDecay(tine, 0.001, 0.04);
  synth::mixInto(b, tine, 0, 0.12f);
  synth::attackDecay(b, 0.006, 1.1);
  synth::fadeEdges(b, 0.002, 0.12);
  return b;
}

// A glassy bell for the melody; the FM sparkle fades fast and leaves a round tone.
Buffer bell(double hz, double seconds) {
  Buffer b = synth::fm(seconds, hz, 2.0, 1.6, 0.12);
  Buffer octave = synth::sine(std::min(seconds, 1.5), hz * 2);
  synth::attackDecay(octave, 0.001, 0.25);
  synth::mixInto(b, octave, 0, 0.15f);
  synth::attackDecay(b, 0.003, 0.65);
  synth::fadeEdges(b, 0.002, 0.15);
  return b;
}

Buffer bass(double hz, double seconds) {
  Buffer b = synth::sine(seconds, hz);
  synth::mixInto(b, synth::sine(seconds, hz * 2), 0, 0.3f);
  synth::mixInto(b, synth::sine(seconds, hz * 3), 0, 0.1f);
  synth::attackDecay(b, 0.008, 0.9);
  synth::lowpass(b, 900);
  synth::fadeEdges(b, 0.004, 0.06);
  return b;
}

Buffer shaker(std::uint32_t seed) {
  Buffer b = synth::noise(0.06, seed);
  synth::highpass(b, 6000);
  synth::attackDecay(b, 0.004, 0.012);
  synth::fadeEdges(b, 0.001, 0.01);
  return b;
}

// One note of the tune: when it starts in the loop, how it is made and where it goes.
struct Event {
  std::size_t at;  // samples from the start of the loop
  enum Kind { Keys, Pluck, Shaker, Bass, Bell } kind;
  double hz;
  double seconds;
  float gain;
  std::uint32_t seed;
};

std::vector<Event> score() {
  std::vector<Event> events;
  auto add = [&](double atSeconds, Event::Kind kind, double hz, double seconds, float gain,
                 std::uint32_t seed = 0) {
    events.push_back({std::size_t(synth::frames(atSeconds)), kind, hz, seconds, gain, seed});
  };
  for (std::size_t i = 0; i < kChords.size(); ++i) {
    const Chord& c = kChords[i];
    const double next = i + 1 < kChords.size() ? kChords[i + 1].at : kBars * 4;
    for (int n : c.notes)
      add(c.at * kBeat, Event::Keys, midiToHz(n), ringFor(c.at, (next - c.at) * kBeat + 0.3),
          0.13f);
  }
  std::uint32_t seed = 900;
  constexpr std::array<int, 8> kArpeggio = {0, 1, 2, 3, 2, 1, 2, 3};
  for (int eighth = 0; eighth < kBars * 8; ++eighth) {
    const double beat = eighth * 0.5;
    const Chord& c = chordAt(beat);
    const float accent = eighth % 2 == 0 ? 1.0f : 0.7f;
    add(beat * kBeat, Event::Pluck, midiToHz(c.notes[kArpeggio[eighth % 8]]), ringFor(beat, 0.9),
        0.09f * accent, seed++);
    if (eighth % 2 == 1) add(beat * kBeat, Event::Shaker, 0, 0.06, 0.05f, seed++);
  }
  for (const Chord& c : kChords) {
    if (c.at != double(int(c.at) / 4 * 4)) continue;  // one bass line per bar
    const double bar = c.at;
    add(bar * kBeat, Event::Bass, midiToHz(c.root), 2.5 * kBeat, 0.4f);
    add((bar + 3) * kBeat, Event::Bass, midiToHz(c.root + 7), 1.0 * kBeat, 0.28f);
  }
  for (const Note& n : kMelody)
    add(n.at * kBeat, Event::Bell, midiToHz(n.midi), ringFor(n.at, n.beats * kBeat + 0.9), 0.3f);
  stableSortByKey(events, [](const Event& e) { return e.at; });
  return events;
}

Buffer play(const Event& e) {
  switch (e.kind) {
    case Event::Keys:
      return keys(e.hz, e.seconds);
    case Event::Pluck: {
      Buffer p = synth::pluck(e.seconds, e.hz, 0.35, e.seed);
      synth::fadeEdges(p, 0.001, 0.08);
      return p;
    }
    case Event::Shaker:
      return shaker(e.seed);
    case Event::Bass:
      return bass(e.hz, e.seconds);
    case Event::Bell:
    default:
      return bell(e.hz, e.seconds);
  }
}

constexpr std::size_t kLoopFrames = std::size_t(kLoopSeconds * kSampleRate + 0.5);

// Sets the loop's peak at about 0.45: the music sits well under the effects.
constexpr float kLevel = 0.45f / 1.204f;
// Notes are made this far ahead of their start, one per block, so that the block in which a
// chord changes does not make five notes at once.
constexpr std::size_t kLookahead = kSampleRate / 2;

// The tune's synthesizer: each note is made shortly before it sounds and dropped when it has
// rung out; the bells' echo and the room run sample by sample, so the echoes of the loop's end
// ring on into its next turn. Nothing longer than a note is ever held.
class TuneSynth : public Stream {
 public:
  TuneSynth() : events_(score()), echo_(0.75 * kBeat, 0.3f, 0.3f), room_(0.6f) {}

  void render(float* out, int count) override {
    const std::size_t n = std::size_t(std::max(count, 0));
    const std::size_t end = now_ + n;
    // Every note that starts in this block, and one more from the time ahead.
    while (upcoming() < end) make();
    if (upcoming() < end + kLookahead) make();

    dry_.assign(n, 0.0f);
    bells_.assign(n, 0.0f);
    for (const Voice& v : voices_) {
      const std::size_t from = std::max(v.at, now_), to = std::min(v.at + v.samples.size(), end);
      Buffer& track = v.bell ? bells_ : dry_;
      for (std::size_t t = from; t < to; ++t) track[t - now_] += v.gain * v.samples[t - v.at];
    }
    for (std::size_t i = 0; i < n; ++i) {
      const float mixed = dry_[i] + echo_.process(bells_[i]);
      const float wet = mixed + 0.2f * room_.process(mixed);
      // A gentle DC blocker keeps the long stream centred on silence.
      const float centred = wet - lastIn_ + 0.9995f * lastOut_;
      lastIn_ = wet;
      lastOut_ = centred;
      out[i] = kLevel * centred;
    }
    std::erase_if(voices_, [end](const Voice& v) { return v.at + v.samples.size() <= end; });
    now_ = end;
  }

 private:
  struct Voice {
    std::size_t at;  // samples since the stream began
    Buffer samples;
    float gain;
    bool bell;
  };

  std::size_t upcoming() const { return loopStart_ + events_[next_].at; }
  void make() {
    const Event& e = events_[next_];
    voices_.push_back({upcoming(), play(e), e.gain, e.kind == Event::Bell});
    if (++next_ == events_.size()) {
      next_ = 0;
      loopStart_ += kLoopFrames;
    }
  }

  std::vector<Event> events_;
  std::size_t next_ = 0, loopStart_ = 0, now_ = 0;
  std::vector<Voice> voices_;
  Buffer dry_, bells_;
  synth::Echo echo_;
  synth::Room room_;
  float lastIn_ = 0, lastOut_ = 0;
};

// After this long the echoes and the room of the loop's end have died away (below 1e-4).
constexpr std::size_t kTailFrames = 4 * kSampleRate;
// Each pull from the device makes this much more of the tune than it plays, so the whole loop
// is made in about the first second and a half, after which playing it costs a copy.
constexpr std::size_t kMakeAhead = 8192;

// The tune as the mixer pulls it: made by the synthesizer, a little ahead of where it plays,
// into a loop kept as 16-bit samples (1.9 MB); once the loop and the start of its second turn
// (the first turn's echoes ringing into it) are made, the synthesizer is let go.
class MusicStream : public Stream {
 public:
  MusicStream() : synth_(std::make_unique<TuneSynth>()) { loop_.reserve(kLoopFrames); }

  void render(float* out, int count) override {
    const std::size_t n = std::size_t(std::max(count, 0));
    make(std::min(played_ + n, kLoopFrames + kTailFrames));  // what this block needs
    make(made() + kMakeAhead);
    for (std::size_t i = 0; i < n; ++i) {
      out[i] = sampleAt(played_);
      if (++played_ == 2 * kLoopFrames) played_ = kLoopFrames;  // any later turn is the second
    }
  }

 private:
  static constexpr float kScale = 1.0f / 32767.0f;
  std::size_t made() const { return loop_.size() + tail_.size(); }
  // Makes the tune up to sample `upTo` of its first turn and the start of its second.
  void make(std::size_t upTo) {
    upTo = std::min(upTo, kLoopFrames + kTailFrames);
    float block[1024];
    while (synth_ && made() < upTo) {
      const std::size_t at = made();
      const std::size_t room = at < kLoopFrames ? kLoopFrames - at : kLoopFrames + kTailFrames - at;
      const int count = int(std::min({upTo - at, room, std::size_t(1024)}));
      synth_->render(block, count);
      auto& into = at < kLoopFrames ? loop_ : tail_;
      for (int i = 0; i < count; ++i)
        into.push_back(std::int16_t(std::lround(std::clamp(block[i], -1.0f, 1.0f) * 32767.0f)));
      if (made() == kLoopFrames + kTailFrames) synth_.reset();
    }
  }
  // Sample `t` of the tune: the first turn as made, later turns start with the first turn's
  // echoes in them.
  float sampleAt(std::size_t t) const {
    if (t < kLoopFrames) return float(loop_[t]) * kScale;
    const std::size_t i = t - kLoopFrames;
    return float(i < kTailFrames ? tail_[i] : loop_[i]) * kScale;
  }

  std::unique_ptr<TuneSynth> synth_;
  std::vector<std::int16_t> loop_, tail_;
  std::size_t played_ = 0;
};

}  // namespace

Clip makeMusic() {
  Clip clip;
  clip.name = "music";
  clip.loop = true;
  clip.volume = 0.7f;
  clip.streamFrames = std::size_t(synth::frames(kLoopSeconds));
  clip.stream = [] { return std::make_unique<MusicStream>(); };
  return clip;
}

}  // namespace trigon::sound
