// WebAudio playback: effect clips as buffers, the streamed clip pulled a block at a time by a
// script node; outputs fade out over 10 ms when stopped.
#include "platform/hosts/browser/web_audio_sink.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace trigon::sound {
namespace {

// clang-format off
EM_JS(void, js_audio_init, (void* sink, int rate), {
  const a = Module.trigonAudio = {ctx: null, buffers: new Map(), outs: [{}, {}], stream: null};
  // Sound is made at the clips' own rate where the browser allows it, so blocks need no
  // resampling; elsewhere they are stretched to the context's rate.
  a.context = function() {
    if (a.ctx) return a.ctx;
    const C = window.AudioContext || window.webkitAudioContext;
    if (!C) return null;
    try { a.ctx = new C({sampleRate: rate}); } catch (e) { a.ctx = new C(); }
    return a.ctx;
  };
  a.playing = function() {
    return !!a.stream || a.outs.some(function(o) { return !!o.src; });
  };
  // Nothing plays: the context rests (no audio thread running for a silent page).
  a.settle = function() {
    if (!a.ctx) return;
    if (a.playing() && !document.hidden) {
      if (a.ctx.state === "suspended") a.ctx.resume();
    } else if (a.ctx.state === "running") {
      a.ctx.suspend();
    }
  };
  a.play = function(o, id, volume) {
    a.stopNow(o);
    const ctx = a.ctx;
    const src = ctx.createBufferSource();
    src.buffer = a.buffers.get(id);
    const gain = ctx.createGain();
    gain.gain.value = volume;
    src.connect(gain).connect(ctx.destination);
    src.onended = function() {
      if (a.outs[o].src === src) a.outs[o].src = null;
      a.settle();
    };
    src.start();
    a.outs[o].src = src;
    a.outs[o].gain = gain;
    a.settle();
  };
  a.stopNow = function(o) {
    const out = a.outs[o];
    if (!out.src) return;
    const t = a.ctx.currentTime;
    out.gain.gain.setTargetAtTime(0, t, 0.003);
    out.src.stop(t + 0.01);
    out.src = null;
  };
  // The stream: a script node asks for a block about eleven times a second.
  a.startStream = function(volume) {
    a.stopStream();
    const ctx = a.ctx;
    const node = ctx.createScriptProcessor(4096, 0, 1);
    const gain = ctx.createGain();
    gain.gain.value = volume;
    const ratio = rate / ctx.sampleRate;
    node.onaudioprocess = function(e) {
      a.pulls = (a.pulls || 0) + 1;
      const out = e.outputBuffer.getChannelData(0);
      const wanted = ratio === 1 ? out.length : Math.ceil(out.length * ratio) + 1;
      const p = _trigon_audio_pull(sink, wanted) >> 2;
      const block = HEAPF32.subarray(p, p + wanted);
      if (ratio === 1) { out.set(block); return; }
      for (let i = 0; i < out.length; i++) {
        const x = i * ratio, k = Math.floor(x), f = x - k;
        out[i] = block[k] * (1 - f) + block[Math.min(k + 1, wanted - 1)] * f;
      }
    };
    node.connect(gain).connect(ctx.destination);
    a.stream = {node: node, gain: gain};
    a.settle();
  };
  a.stopStream = function() {
    if (!a.stream) return;
    const s = a.stream;
    a.stream = null;
    s.gain.gain.setTargetAtTime(0, a.ctx.currentTime, 0.003);
    setTimeout(function() { s.node.onaudioprocess = null; s.node.disconnect(); a.settle(); }, 30);
  };
  // The first touch creates the context; whatever was asked for before begins then.
  const unlock = function() {
    const first = !a.ctx;
    if (!a.context()) return;
    if (a.ctx.state === "suspended" && !document.hidden) a.ctx.resume();
    if (first) _trigon_audio_unlocked(sink);
    a.settle();
  };
  window.addEventListener("pointerdown", unlock, true);
  window.addEventListener("touchend", unlock, true);
  document.addEventListener("visibilitychange", function() { a.settle(); });
});

EM_JS(void, js_audio_buffer, (int id, const float* samples, int count, int rate), {
  const a = Module.trigonAudio;
  const data = HEAPF32.subarray(samples >> 2, (samples >> 2) + count);
  const b = new AudioBuffer({length: Math.max(1, count), numberOfChannels: 1, sampleRate: rate});
  b.copyToChannel(data, 0);
  a.buffers.set(id, b);
});

EM_JS(void, js_audio_play, (int output, int id, float volume), {
  Module.trigonAudio.play(output, id, volume);
});

EM_JS(void, js_audio_stream, (float volume), {
  Module.trigonAudio.startStream(volume);
});

EM_JS(void, js_audio_stop, (int output), {
  const a = Module.trigonAudio;
  if (!a.ctx) return;
  if (output === 0) a.stopStream();
  a.stopNow(output);
  a.settle();
});
// clang-format on

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE const float* trigon_audio_pull(void* sink, int frames) {
  return static_cast<WebAudioSink*>(sink)->pull(frames);
}
EMSCRIPTEN_KEEPALIVE void trigon_audio_unlocked(void* sink) {
  static_cast<WebAudioSink*>(sink)->unlocked();
}
}

WebAudioSink::WebAudioSink() {
  js_audio_init(this, kSampleRate);
}

int WebAudioSink::bufferFor(const std::shared_ptr<const Clip>& clip) {
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end() && !it->second.first.expired()) return it->second.second;
  const int id = nextBuffer_++;
  if (clip->stream) {
    const std::vector<float> whole = renderClip(*clip, clip->frames());  // a streamed effect
    js_audio_buffer(id, whole.data(), int(whole.size()), kSampleRate);
  } else {
    js_audio_buffer(id, clip->samples.data(), int(clip->samples.size()), kSampleRate);
  }
  buffers_[clip.get()] = {clip, id};
  return id;
}

void WebAudioSink::start(Output output, std::shared_ptr<const Clip> clip) {
  const int o = int(output);
  if (!clip || clip->empty()) {
    stop(output);
    return;
  }
  endsAt_[o] = clip->loop ? std::numeric_limits<double>::infinity()
                          : emscripten_get_now() + clip->seconds() * 1000.0;
  if (!unlocked_) {
    // Only a loop is still worth playing at the first touch; a short effect would be late.
    waiting_[o] = clip->loop ? clip : nullptr;
    return;
  }
  play(o, clip);
}

void WebAudioSink::play(int o, const std::shared_ptr<const Clip>& clip) {
  if (clip->stream && o == int(Output::Music)) {
    // The music streams: the page pulls its blocks from here.
    js_audio_stop(o);
    streamed_ = clip;
    stream_ = clip->stream();
    js_audio_stream(clip->volume);
    return;
  }
  if (streamed_ && o == int(Output::Music)) stop(Output::Music);
  js_audio_play(o, bufferFor(clip), clip->volume);
}

void WebAudioSink::unlocked() {
  unlocked_ = true;
  for (int o = 0; o < 2; ++o)
    if (auto clip = std::exchange(waiting_[o], nullptr)) play(o, clip);
}

const float* WebAudioSink::pull(int frames) {
  block_.resize(std::size_t(std::max(frames, 0)));
  if (stream_) {
    stream_->render(block_.data(), frames);
    if (!streamed_->loop) {
      // A streamed clip that is not a loop ends after one pass.
      if (emscripten_get_now() >= endsAt_[int(Output::Music)]) stop(Output::Music);
    }
  } else {
    std::fill(block_.begin(), block_.end(), 0.0f);
  }
  return block_.data();
}

void WebAudioSink::stop(Output output) {
  const int o = int(output);
  waiting_[o] = nullptr;
  endsAt_[o] = 0;
  if (o == int(Output::Music)) {
    stream_.reset();
    streamed_.reset();
  }
  js_audio_stop(o);
}

bool WebAudioSink::isPlaying(Output output) const {
  return emscripten_get_now() < endsAt_[int(output)];
}

}  // namespace trigon::sound
