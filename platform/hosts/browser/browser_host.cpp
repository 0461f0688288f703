// The page's events, the animation-frame loop and the test probe.
#include "platform/hosts/browser/browser_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/log/log.h"

namespace trigon {
namespace {

enum PointerKind { kPress = 0, kMove = 1, kRelease = 2, kCancel = 3 };

// clang-format off
// Pointer events of the canvas in device pixels; resize, rotation and safe-area changes; the
// web font arriving; the probe. No scroll, zoom, selection or context menu reaches the page
// (the page's style and these handlers stop them).
EM_JS(void, js_host_listen, (void* host), {
  const canvas = Module.canvas;
  const send = function(kind, e) {
    const r = canvas.getBoundingClientRect();
    const dpr = window.devicePixelRatio || 1;
    // The mouse is pointer 0; fingers and pens get ids of their own (a finger lifts a tile).
    const id = e.pointerType === "mouse" ? 0 : 1 + (e.pointerId & 0x3fffffff);
    _trigon_host_pointer(host, kind, (e.clientX - r.left) * dpr, (e.clientY - r.top) * dpr, id);
  };
  canvas.addEventListener("pointerdown", function(e) {
    e.preventDefault();
    if (e.isPrimary === false) return;
    try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
    send(0, e);
  });
  canvas.addEventListener("pointermove", function(e) { e.preventDefault(); send(1, e); });
  canvas.addEventListener("pointerup", function(e) { e.preventDefault(); send(2, e); });
  canvas.addEventListener("pointercancel", function(e) { send(3, e); });
  for (const type of ["touchstart", "touchmove", "touchend", "gesturestart", "dblclick"])
    canvas.addEventListener(type, function(e) { e.preventDefault(); }, {passive: false});
  document.addEventListener("contextmenu", function(e) { e.preventDefault(); });
  document.addEventListener("selectstart", function(e) { e.preventDefault(); });

  const safe = document.getElementById("safe-area");
  const measure = function() {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(window.innerWidth * dpr));
    const h = Math.max(1, Math.round(window.innerHeight * dpr));
    let top = 0, bottom = 0;
    if (safe) {
      const s = getComputedStyle(safe);
      top = (parseFloat(s.paddingTop) || 0) * dpr;
      bottom = (parseFloat(s.paddingBottom) || 0) * dpr;
    }
    canvas.style.width = window.innerWidth + "px";
    canvas.style.height = window.innerHeight + "px";
    _trigon_host_resize(host, w, h, top, bottom, dpr);
  };
  window.addEventListener("resize", measure);
  window.addEventListener("orientationchange", measure);
  measure();
  // A new level code after "#" starts the page again, so that it opens as a fresh visit would.
  window.addEventListener("hashchange", function() { location.reload(); });
  if (document.fonts) {
    document.fonts.addEventListener("loadingdone", function() { _trigon_host_redraw(host); });
    document.fonts.ready.then(function() { _trigon_host_redraw(host); });
  }

  window.trigonTest = {
    query: function(text) {
      const n = lengthBytesUTF8(text) + 1;
      const p = _malloc(n);
      stringToUTF8(text, p, n);
      const out = _trigon_host_probe(host, p);
      _free(p);
      const answer = UTF8ToString(out);
      _free(out);
      return JSON.parse(answer);
    },
    // The picture on the canvas as a whole repaint of the same frame would leave it.
    repaintWhole: function() { _trigon_host_repaint_whole(host); },
    repaints: function() {
      const out = _trigon_host_repaints(host);
      const answer = UTF8ToString(out);
      _free(out);
      return JSON.parse(answer);
    },
  };
});

// The browser's history: one entry per step of Back from the menu, each marked with its depth,
// so that Back is the game's own; Ctrl+Z (Cmd+Z) undoes as in the window.
EM_JS(int, js_history_listen, (void* host), {
  window.addEventListener("popstate", function(e) {
    const d = e.state && typeof e.state.trigonDepth === "number" ? e.state.trigonDepth : 0;
    _trigon_host_history(host, d);
  });
  window.addEventListener("keydown", function(e) {
    if ((e.ctrlKey || e.metaKey) && !e.altKey && (e.key === "z" || e.key === "Z") && !e.shiftKey) {
      e.preventDefault();
      _trigon_host_undo(host);
    }
  });
  const s = history.state;
  return s && typeof s.trigonDepth === "number" ? s.trigonDepth : 0;
});

EM_JS(void, js_history_push, (int depth), {
  history.pushState({trigonDepth: depth}, "");
});

EM_JS(void, js_history_go, (int delta), {
  history.go(delta);
});

EM_JS(void, js_first_frame, (), {
  Module.firstFrameMs = performance.now();
  if (performance.mark) performance.mark("trigon-first-frame");
  if (Module.onFirstFrame) Module.onFirstFrame();
});

// The part of the page's address after "#" (empty without one), as a new C string.
EM_JS(char*, js_address_fragment, (), {
  const text = location.hash.replace(/^#/, "");
  const n = lengthBytesUTF8(text) + 1;
  const p = _malloc(n);
  stringToUTF8(text, p, n);
  return p;
});

// A light tick under the finger where the browser offers one.
EM_JS(void, js_vibrate, (int ms), {
  if (navigator.vibrate) navigator.vibrate(ms);
});

// The system's share sheet where the browser has one (1), else the clipboard (0).
EM_JS(int, js_share_link, (const char* title, const char* url), {
  const t = UTF8ToString(title), u = UTF8ToString(url);
  if (navigator.share) {
    navigator.share({title: t, url: u}).catch(function() {});
    return 1;
  }
  if (navigator.clipboard && navigator.clipboard.writeText)
    navigator.clipboard.writeText(u).catch(function() {});
  return 0;
});

// The page's own address without its fragment: where a shared link starts.
EM_JS(char*, js_page_address, (), {
  const text = location.origin + location.pathname;
  const n = lengthBytesUTF8(text) + 1;
  const p = _malloc(n);
  stringToUTF8(text, p, n);
  return p;
});

// Only https addresses, in a new tab that cannot reach back to this page.
EM_JS(void, js_open_url, (const char* url), {
  const u = UTF8ToString(url);
  if (!u.toLowerCase().startsWith("https:" + "//")) return;
  window.open(u, "_blank", "noopener,noreferrer");
});
// clang-format on

char* newCString(const std::string& text) {
  char* out = static_cast<char*>(std::malloc(text.size() + 1));
  std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

EM_BOOL animationFrame(double nowMs, void* host) {
  return static_cast<BrowserHost*>(host)->frame(nowMs) ? EM_TRUE : EM_FALSE;
}

void deadlineReached(void* host) {
  static_cast<BrowserHost*>(host)->wake(true);
}

void ambientFrameDue(void* host) {
  static_cast<BrowserHost*>(host)->ambientFrame();
}

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void trigon_host_pointer(void* host, int kind, float x, float y, int id) {
  static_cast<BrowserHost*>(host)->pointer(kind, x, y, id);
}
EMSCRIPTEN_KEEPALIVE void trigon_host_resize(void* host, int w, int h, float top, float bottom,
                                             float pixelRatio) {
  static_cast<BrowserHost*>(host)->resize(w, h, top, bottom, pixelRatio);
}
EMSCRIPTEN_KEEPALIVE void trigon_host_redraw(void* host) {
  static_cast<BrowserHost*>(host)->redraw();
}
EMSCRIPTEN_KEEPALIVE void trigon_host_history(void* host, int depth) {
  static_cast<BrowserHost*>(host)->historyArrived(depth);
}
EMSCRIPTEN_KEEPALIVE void trigon_host_undo(void* host) {
  static_cast<BrowserHost*>(host)->undo();
}
// The answers are new C strings; the page frees them.
EMSCRIPTEN_KEEPALIVE char* trigon_host_probe(void* host, const char* query) {
  return newCString(static_cast<BrowserHost*>(host)->probe(query));
}
EMSCRIPTEN_KEEPALIVE void trigon_host_repaint_whole(void* host) {
  static_cast<BrowserHost*>(host)->repaintWhole();
}
EMSCRIPTEN_KEEPALIVE char* trigon_host_repaints(void* host) {
  return newCString(static_cast<BrowserHost*>(host)->repaintCounts());
}
}

BrowserHost& BrowserHost::open() {
  static BrowserHost* host = new BrowserHost();  // never freed: the page ends it
  return *host;
}

BrowserHost::BrowserHost() {
  HostOutlets outlets;
  outlets.audio = &audio_;
  outlets.openUrl = [](const std::string& url) { js_open_url(url.c_str()); };
  outlets.vibrate = [](int ms) { js_vibrate(ms); };
  // The sheet when there is one; else the page has already put the link on the clipboard.
  outlets.shareLink = [](const std::string& title, const std::string& url) {
    return js_share_link(title.c_str(), url.c_str()) == 1;
  };
  outlets.copyText = [](const std::string&) {};
  {
    char* page = js_page_address();
    outlets.pageAddress = page;
    std::free(page);
  }
  engine_ = std::make_unique<Engine>(buildServices(device_, std::move(outlets)));
  const double started = emscripten_get_now();
  engine_->setRealtimeClock([started] { return (emscripten_get_now() - started) / 1000.0; });
}

void BrowserHost::run() {
  presenter_.keepBackdropIn(&backdrop_);
  presenter_.keepStillIn(&still_);
  js_host_listen(this);
  history_ = BackHistory(js_history_listen(this));
  wake();
}

void BrowserHost::applyHistory(BackHistory::Step step) {
  for (int d = step.pushFrom; d <= step.pushTo; ++d) js_history_push(d);
  if (step.go != 0) js_history_go(step.go);
  if (step.back) {
    engine_->command(HostCommand::Back);
    wake();
  }
}

void BrowserHost::historyArrived(int depth) {
  applyHistory(history_.arrived(depth, engine_->backDepth()));
}

void BrowserHost::undo() {
  engine_->command(HostCommand::Undo);
  wake();
}

// Nothing moves: no animation frames are asked for until an input event, a resize, the web
// font or the engine's next deadline.
void BrowserHost::wake(bool fromTimer) {
  if (fromTimer) timer_ = 0;
  if (looping_) return;
  if (timer_) emscripten_clear_timeout(timer_);
  timer_ = 0;
  looping_ = true;
  emscripten_request_animation_frame_loop(animationFrame, this);
}

// An ambient frame is drawn in the timer's own task rather than on the page's next animation
// frame: Chromium then runs none of its frame steps for the page (style, layout, paint, commit)
// and only the overlay's picture goes to the compositor.
void BrowserHost::ambientFrame() {
  timer_ = 0;
  if (looping_) return;
  if (frame(emscripten_get_now())) wake();
}

void BrowserHost::pointer(int kind, float x, float y, int id) {
  const Vec2 px{x, y};
  Pointer& p = engine_->pointer();
  wake();
  switch (kind) {
    case kPress:
      p.press(px, id);
      break;
    case kMove:
      p.move(px, id);
      break;
    case kRelease:
      p.release(px, id);
      break;
    default:
      p.cancel(id);
      break;
  }
}

void BrowserHost::resize(int widthPx, int heightPx, float safeTopPx, float safeBottomPx,
                         float pixelRatio) {
  canvas_.setSize(widthPx, heightPx);
  engine_->camera().setScreen(widthPx, heightPx, safeTopPx, safeBottomPx);
  engine_->camera().setPixelRatio(pixelRatio);
  overlay_.setPixelRatio(pixelRatio);
  redraw();
}

// Everything is drawn again: on a new size, and when the web font arrives, since text drawn
// before it (kept layers among it) shows the fallback font's glyphs.
void BrowserHost::redraw() {
  draw::Canvas2D::forgetTextMeasures();
  presenter_.invalidate();
  presenter_.forgetBackdrop();
  overlay_.hide();
  wake();
}

void BrowserHost::present(const present::Repaint& repaint, bool ambient) {
  if (ambient && !repaint.whole) {
    if (overlay_.take(repaint.area, canvas_.width(), canvas_.height())) {
      presenter_.repaint(overlay_.begin(), present::Repaint{overlay_.area(), false});
      overlay_.end();
      ++overlayRepaints_;
      return;
    }
  }
  present::Repaint onPage = repaint;
  if (overlay_.shown()) {
    // The page under the overlay still shows the picture from before the overlay came.
    onPage.area = draw::unite(onPage.area, overlay_.area());
    overlay_.hide();
  }
  presenter_.repaint(canvas_, onPage);
}

bool BrowserHost::frame(double nowMs) {
  const double dt = lastMs_ < 0 ? 1.0 / 60.0 : (nowMs - lastMs_) / 1000.0;
  lastMs_ = nowMs;
  const FrameResult next = engine_->frame(dt);
  device_.mainLoopTasks().runPending();
  applyHistory(history_.follow(engine_->backDepth()));

  // The page's canvas keeps its pixels between frames: only what changed is repainted.
  if (const auto repaint = presenter_.draw(*engine_, canvas_.width(), canvas_.height())) {
    present(*repaint, next.ambient);
    if (!firstFrameShown_) {
      firstFrameShown_ = true;
      js_first_frame();
    }
  }
  const bool busy = !device_.mainLoopTasks().idle();
  if (busy || (next.wantsFrame && !next.ambient)) return true;
  looping_ = false;
  // Only a pulse moves: the page's frames stop, and a timer asks for the next one at the
  // ambient rate (an input event asks at once).
  const double waitMs = next.wantsFrame
                            ? Engine::kAmbientFrameTime * 1000.0 - (emscripten_get_now() - nowMs)
                            : next.nextDeadline * 1000.0;
  if (std::isfinite(waitMs))
    timer_ = emscripten_set_timeout(next.wantsFrame ? ambientFrameDue : deadlineReached,
                                    std::max(0.0, waitMs), this);
  return false;
}

std::string BrowserHost::addressFragment() const {
  char* text = js_address_fragment();
  std::string fragment(text);
  std::free(text);
  return fragment;
}

void BrowserHost::repaintWhole() {
  const draw::DrawList& frame = presenter_.shown();
  if (frame.width() > 0) frame.replay(canvas_);
}

std::string BrowserHost::repaintCounts() const {
  const present::Repaint& last = presenter_.lastRepaint();
  return "{\"whole\":" + std::to_string(presenter_.wholeRepaints()) +
         ",\"partial\":" + std::to_string(presenter_.partialRepaints()) +
         ",\"backdropsDrawn\":" + std::to_string(presenter_.backdropsDrawn()) +
         ",\"stillsDrawn\":" + std::to_string(presenter_.stillsDrawn()) +
         ",\"keptCopies\":" + std::to_string(presenter_.keptCopies()) +
         ",\"onOverlay\":" + std::to_string(overlayRepaints_) + ",\"last\":[" +
         std::to_string(int(last.area.x)) + "," + std::to_string(int(last.area.y)) + "," +
         std::to_string(int(last.area.w)) + "," + std::to_string(int(last.area.h)) + "]}";
}

std::string BrowserHost::probe(std::string_view query) const {
  return probe_ ? probe_(query) : std::string("null");
}

}  // namespace trigon
