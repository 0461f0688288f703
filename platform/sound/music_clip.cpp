// The looping background tune: eight gentle bars of soft keys, plucks, a bell melody and bass.
#include "platform/sound/music_clip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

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

}  // namespace

Clip makeMusic() {
  const std::size_t length = std::size_t(synth::frames(kLoopSeconds));
  Buffer keysTrack(length, 0.0f), bellTrack(length, 0.0f), mix(length, 0.0f);

  for (std::size_t i = 0; i < kChords.size(); ++i) {
    const Chord& c = kChords[i];
    const double next = i + 1 < kChords.size() ? kChords[i + 1].at : kBars * 4;
    for (int n : c.notes) {
      synth::mixInto(keysTrack, keys(midiToHz(n), ringFor(c.at, (next - c.at) * kBeat + 0.3)),
                     c.at * kBeat, 0.13f);
    }
  }

  std::uint32_t seed = 900;
  constexpr std::array<int, 8> kArpeggio = {0, 1, 2, 3, 2, 1, 2, 3};
  for (int eighth = 0; eighth < kBars * 8; ++eighth) {
    const double beat = eighth * 0.5;
    const Chord& c = chordAt(beat);
    const float accent = eighth % 2 == 0 ? 1.0f : 0.7f;
    Buffer p =
        synth::pluck(ringFor(beat, 0.9), midiToHz(c.notes[kArpeggio[eighth % 8]]), 0.35, seed++);
    synth::fadeEdges(p, 0.001, 0.08);
    synth::mixInto(mix, p, beat * kBeat, 0.09f * accent);
    if (eighth % 2 == 1) synth::mixInto(mix, shaker(seed++), beat * kBeat, 0.05f);
  }

  for (const Chord& c : kChords) {
    if (c.at != double(int(c.at) / 4 * 4)) continue;  // one bass line per bar
    const double bar = c.at;
    synth::mixInto(mix, bass(midiToHz(c.root), 2.5 * kBeat), bar * kBeat, 0.4f);
    synth::mixInto(mix, bass(midiToHz(c.root + 7), 1.0 * kBeat), (bar + 3) * kBeat, 0.28f);
  }

  for (const Note& n : kMelody) {
    synth::mixInto(bellTrack, bell(midiToHz(n.midi), ringFor(n.at, n.beats * kBeat + 0.9)),
                   n.at * kBeat, 0.3f);
  }
  synth::echo(bellTrack, 0.75 * kBeat, 0.3f, 0.3f, true);

  synth::mixInto(mix, keysTrack, 0);
  synth::mixInto(mix, bellTrack, 0);
  synth::reverb(mix, 0.6f, 0.2f, true);
  // Music sits well under the effects; the short edge fades only touch the quiet turn-over.
  synth::finish(mix, 0.45f, 0.01, 0.01);
  return Clip{"music", std::move(mix), true, 0.7f};
}

}  // namespace trigon::sound
