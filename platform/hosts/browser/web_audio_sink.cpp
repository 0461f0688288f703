// WebAudio playback: clips become AudioBuffers once, outputs fade out over 10 ms when stopped.
#include "platform/hosts/browser/web_audio_sink.h"

#include <emscripten.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace trigon::sound {
namespace {

// clang-format off
EM_JS(void, js_audio_init, (), {
  const a = Module.trigonAudio = {ctx: null, buffers: new Map(), outs: [{}, {}], wanted: [null, null]};
  a.play = function(o, id, loop, volume) {
    const out = a.outs[o];
    a.stopNow(o);
    a.wanted[o] = loop ? {id: id, loop: loop, volume: volume} : null;
    if (!a.ctx || a.ctx.state !== "running") return;
    const src = a.ctx.createBufferSource();
    src.buffer = a.buffers.get(id);
    src.loop = !!loop;
    const gain = a.ctx.createGain();
    gain.gain.value = volume;
    src.connect(gain).connect(a.ctx.destination);
    src.start();
    out.src = src;
    out.gain = gain;
  };
  a.stopNow = function(o) {
    const out = a.outs[o];
    if (!out.src) return;
    const t = a.ctx.currentTime;
    out.gain.gain.setTargetAtTime(0, t, 0.003);
    out.src.stop(t + 0.01);
    out.src = null;
  };
  // The first touch creates (or resumes) the context; a kept music start begins then.
  const unlock = function() {
    if (!a.ctx) {
      const C = window.AudioContext || window.webkitAudioContext;
      if (!C) return;
      a.ctx = new C();
    }
    const begin = function() {
      for (let o = 0; o < 2; o++) {
        const w = a.wanted[o];
        if (w && !a.outs[o].src && a.buffers.has(w.id)) a.play(o, w.id, w.loop, w.volume);
      }
    };
    if (a.ctx.state === "suspended" && !document.hidden) a.ctx.resume().then(begin);
    else begin();
  };
  window.addEventListener("pointerdown", unlock, true);
  window.addEventListener("touchend", unlock, true);
  document.addEventListener("visibilitychange", function() {
    if (!a.ctx) return;
    if (document.hidden) a.ctx.suspend();
    else a.ctx.resume();
  });
});

EM_JS(void, js_audio_buffer, (int id, const float* samples, int count, int rate), {
  const a = Module.trigonAudio;
  const data = HEAPF32.subarray(samples >> 2, (samples >> 2) + count);
  // A buffer can be made without a running context, so the clip is ready at the first touch.
  const b = new AudioBuffer({length: Math.max(1, count), numberOfChannels: 1, sampleRate: rate});
  b.copyToChannel(data, 0);
  a.buffers.set(id, b);
});

EM_JS(void, js_audio_play, (int output, int id, int loop, float volume), {
  Module.trigonAudio.play(output, id, loop, volume);
});

EM_JS(void, js_audio_stop, (int output), {
  const a = Module.trigonAudio;
  a.wanted[output] = null;
  if (a.ctx) a.stopNow(output);
});
// clang-format on

}  // namespace

WebAudioSink::WebAudioSink() {
  js_audio_init();
}

int WebAudioSink::bufferFor(const std::shared_ptr<const Clip>& clip) {
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end() && !it->second.first.expired()) return it->second.second;
  if (clip->stream) return 0;  // made a piece a frame by advance()
  const int id = nextBuffer_++;
  js_audio_buffer(id, clip->samples.data(), int(clip->samples.size()), kSampleRate);
  buffers_[clip.get()] = {clip, id};
  return id;
}

void WebAudioSink::start(Output output, std::shared_ptr<const Clip> clip) {
  const int o = int(output);
  if (!clip) {
    stop(output);
    return;
  }
  endsAt_[o] = clip->loop ? std::numeric_limits<double>::infinity()
                          : emscripten_get_now() + clip->seconds() * 1000.0;
  if (const int id = bufferFor(clip)) {
    waiting_[o] = nullptr;
    js_audio_play(o, id, clip->loop ? 1 : 0, clip->volume);
    return;
  }
  // A page plays buffers, not streams: one whole pass of the clip (a loop goes round
  // seamlessly, since its stream's pass is exactly this long) is made a second of sound a
  // frame, and the output starts when it is ready. Whatever it played stops now.
  js_audio_stop(o);
  waiting_[o] = clip;
  if (!making_ || making_->clip != clip) {
    making_ = std::make_unique<Making>();
    making_->clip = clip;
    making_->stream = clip->stream();
    making_->samples.reserve(clip->frames());
  }
}

void WebAudioSink::advance(double) {
  if (!making_) return;
  Making& m = *making_;
  const size_t total = m.clip->frames();
  const size_t piece = std::min<size_t>(kSampleRate, total - m.samples.size());
  const size_t done = m.samples.size();
  m.samples.resize(done + piece);
  if (piece > 0) m.stream->render(m.samples.data() + done, int(piece));
  if (m.samples.size() < total) return;

  const int id = nextBuffer_++;
  js_audio_buffer(id, m.samples.data(), int(m.samples.size()), kSampleRate);
  buffers_[m.clip.get()] = {m.clip, id};
  for (int o = 0; o < 2; ++o)
    if (waiting_[o] == m.clip) {
      js_audio_play(o, id, m.clip->loop ? 1 : 0, m.clip->volume);
      waiting_[o] = nullptr;
    }
  making_.reset();
}

void WebAudioSink::stop(Output output) {
  waiting_[int(output)] = nullptr;
  js_audio_stop(int(output));
  endsAt_[int(output)] = 0;
}

bool WebAudioSink::isPlaying(Output output) const {
  return emscripten_get_now() < endsAt_[int(output)];
}

}  // namespace trigon::sound
