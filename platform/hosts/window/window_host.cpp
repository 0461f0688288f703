// The SDL2 window, its renderer and event loop, and the redraw-only-on-change policy.
#include "platform/hosts/window/window_host.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/draw/draw_list.h"
#include "platform/engine/engine.h"
#include "platform/hosts/window/sdl_audio.h"
#include "platform/hosts/window/sdl_canvas.h"
#include "platform/hosts/window/sdl_kept_layer.h"
#include "platform/hosts/window/window_icon.h"
#include "platform/hosts/window/window_input.h"
#include "platform/input/key_commands.h"
#include "platform/log/log.h"
#include "platform/native/cairo_screenshot.h"
#include "platform/present/presenter.h"
#include "platform/scene/scene.h"

namespace trigon {
namespace {

// Without vsync (or on frames that present nothing) the loop paces itself to about 60 Hz.
constexpr double kFrameBudget = 1.0 / 60.0;
// A minimised window that still animates runs about ten frames a second.
constexpr int kMinimisedWaitMs = 100;

// The wait until a deadline, rounded up so the engine wakes on or just after it.
int timeoutMs(double seconds) {
  if (!(seconds < 24 * 3600.0)) return 24 * 3600 * 1000;  // nothing waits: events only
  return int(std::ceil(std::max(seconds, 0.0) * 1000));
}

bool saveScreenshot(const draw::DrawList& frame, const std::string& path) {
  if (!draw::writeScreenshot(frame, path)) return false;
  log::info("screenshot: " + path);
  return true;
}

std::string timestampedName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return std::string("trigon-") + stamp + ".png";
}

SDL_Renderer* createRenderer(SDL_Window* window) {
  // Under a virtual display there is no GPU; the software renderer still draws geometry.
  const Uint32 attempts[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC,
                             SDL_RENDERER_ACCELERATED, SDL_RENDERER_SOFTWARE};
  for (Uint32 flags : attempts) {
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
    log::info(std::string("window: renderer not available (") + SDL_GetError() + ")");
  }
  return nullptr;
}

// An X server without direct rendering (a virtual display such as Xvfb, a VNC server) leaves
// GL to Mesa's software rasteriser, which runs every present through its shader compiler's
// code over the whole window; SDL's own software renderer costs a fraction of that there. The
// X library is the one SDL itself loaded.
bool xServerWithoutDirectRendering(SDL_Window* window) {
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return false;
  void* x11 = SDL_LoadObject("libX11.so.6");
  if (x11 == nullptr) return false;
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11, "XQueryExtension"));
  bool direct = true;
  if (query != nullptr) {
    int opcode = 0, event = 0, error = 0;
    direct = query(wm.info.x11.display, "DRI3", &opcode, &event, &error) ||
             query(wm.info.x11.display, "DRI2", &opcode, &event, &error);
  }
  SDL_UnloadObject(x11);
  return !direct;
}

}  // namespace

struct WindowHost::Impl {
  WindowConfig config;
  Uint64 started = SDL_GetPerformanceCounter();
  Uint64 opened = 0;
  bool firstShown = false;
  bool video = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool vsync = false;
  // SDL's software renderer draws into the window's own pixels, which stay between presents:
  // frames are repainted there in part, with no picture of their own.
  bool screenKeepsPicture = false;
  std::unique_ptr<draw::SdlCanvas> canvas;
  // The frame's backdrop, and all below what moves (a carried tile), each drawn once.
  std::unique_ptr<draw::SdlKeptLayer> backdrop, still;
  std::unique_ptr<sound::SdlAudioSink> audio;

  ~Impl() {
    backdrop.reset();
    still.reset();
    canvas.reset();
    if (picture != nullptr) SDL_DestroyTexture(picture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    audio.reset();
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }

  bool open();
  int run(Engine& engine);
  void paint(present::Presenter& presenter, present::Repaint repaint, int w, int h);
  void present(const present::Repaint& repaint, int w, int h);
  SDL_Texture* picture = nullptr;  // the last frame drawn, which a change repaints in part
  int pictureW = 0, pictureH = 0;
  double seconds(Uint64 from, Uint64 to) const {
    return double(to - from) / double(SDL_GetPerformanceFrequency());
  }
};

bool WindowHost::Impl::open() {
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  // A click that focuses the window is also a tap on the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Keep the desktop's compositor running: the game is not a full-screen shooter.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::error(std::string("window: no display (") + SDL_GetError() + ")");
    return false;
  }
  video = true;
  window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            std::max(1, config.width), std::max(1, config.height),
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (window == nullptr) {
    log::error(std::string("window: could not open (") + SDL_GetError() + ")");
    return false;
  }
  opened = SDL_GetPerformanceCounter();
  SDL_SetWindowMinimumSize(window, 180, 320);
  setWindowIcon(window, config.icon, config.iconSize);
  if (xServerWithoutDirectRendering(window)) {
    // The window's own pixels, kept by SDL in memory it shares with the X server.
    log::info("window: no direct rendering on this display; SDL's software renderer draws");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    screenKeepsPicture = renderer != nullptr;
  }
  if (renderer == nullptr) renderer = createRenderer(window);
  if (renderer == nullptr) {
    log::error("window: no renderer at all");
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  log::info(std::string("window: renderer ") + info.name + (vsync ? " with vsync" : ""));
  canvas = std::make_unique<draw::SdlCanvas>(renderer);
  backdrop = std::make_unique<draw::SdlKeptLayer>(renderer, *canvas);
  still = std::make_unique<draw::SdlKeptLayer>(renderer, *canvas);
  return true;
}

// The frame is kept in a picture of its own: a frame in which only the start control pulses
// repaints that control's rectangle and copies the rest, where the screen would be repainted
// whole (the window's buffers do not keep their contents after a present).
void WindowHost::Impl::paint(present::Presenter& presenter, present::Repaint repaint, int w,
                             int h) {
  if (screenKeepsPicture) {
    SDL_SetRenderTarget(renderer, nullptr);
    canvas->beginFrame();
    presenter.repaint(*canvas, repaint);
    return;
  }
  if (picture != nullptr && (pictureW != w || pictureH != h)) {
    SDL_DestroyTexture(picture);
    picture = nullptr;
  }
  if (picture == nullptr) {
    picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    pictureW = w;
    pictureH = h;
    repaint = {draw::RectPx{0, 0, float(w), float(h)}, true};
    if (picture == nullptr) {
      // No kept picture on this renderer: every change repaints the screen.
      canvas->beginFrame();
      presenter.canvasKeepsNoPicture();
      presenter.keepBackdropIn(nullptr);
      presenter.keepStillIn(nullptr);
      presenter.repaint(*canvas, repaint);
      return;
    }
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  }
  SDL_SetRenderTarget(renderer, picture);
  canvas->beginFrame();
  presenter.repaint(*canvas, repaint);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
}

// A present hands the whole window to the display; where SDL's software renderer drew into
// the window's own pixels, only the repainted part is handed over (a pulse frame: the start
// control's rectangle, not the window's two megabytes).
void WindowHost::Impl::present(const present::Repaint& repaint, int w, int h) {
  if (screenKeepsPicture && !repaint.whole) {
    const draw::RectPx& a = repaint.area;
    const int x0 = std::max(0, int(std::floor(a.x))), y0 = std::max(0, int(std::floor(a.y)));
    const int x1 = std::min(w, int(std::ceil(a.x + a.w))),
              y1 = std::min(h, int(std::ceil(a.y + a.h)));
    const SDL_Rect area{x0, y0, x1 - x0, y1 - y0};
    if (SDL_RenderFlush(renderer) == 0 &&
        (area.w <= 0 || area.h <= 0 || SDL_UpdateWindowSurfaceRects(window, &area, 1) == 0)) {
      return;
    }
  }
  SDL_RenderPresent(renderer);
}

int WindowHost::Impl::run(Engine& engine) {
  if (window == nullptr || renderer == nullptr) return 1;
  engine.setRealtimeClock([this] { return seconds(started, SDL_GetPerformanceCounter()); });
  SDL_ShowWindow(window);

  WindowInput input(window, renderer);
  present::Presenter presenter(canvas.get());
  presenter.keepBackdropIn(backdrop.get());
  presenter.keepStillIn(still.get());
  const draw::DrawList& shown = presenter.shown();
  int screenW = 0, screenH = 0;
  bool quit = false;
  int frames = 0;
  FrameResult next;
  next.wantsFrame = true;  // the first frame at once
  Uint64 last = SDL_GetPerformanceCounter();

  while (!quit) {
    const bool minimised = (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
    // Nothing moves: sleep until the engine's next deadline or an event, whichever comes
    // first. A minimised window draws nothing, so its animations need only a slow clock.
    // Peek only: the events are taken below, in one place.
    if (!next.wantsFrame) {
      // The audio device pauses and then closes after the last sound, frames or not: a wake
      // for it alone runs no frame.
      const Uint64 waitStart = SDL_GetPerformanceCounter();
      for (;;) {
        const double left = next.nextDeadline - seconds(waitStart, SDL_GetPerformanceCounter());
        const double rest =
            audio ? audio->secondsUntilRest() : std::numeric_limits<double>::infinity();
        if (rest >= left) {
          SDL_WaitEventTimeout(nullptr, timeoutMs(left));
          break;
        }
        const bool event = SDL_WaitEventTimeout(nullptr, timeoutMs(rest)) == 1;
        audio->rest();
        if (event) break;
      }
    } else if (minimised) {
      SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
    } else if (next.ambient) {
      // Only a pulse moves: its next frame comes at the ambient rate, or at once on an event.
      // A pulse frame may come a little late for the audio device to close.
      if (audio) audio->rest();
      const double since = seconds(last, SDL_GetPerformanceCounter());
      if (since < Engine::kAmbientFrameTime)
        SDL_WaitEventTimeout(nullptr, timeoutMs(Engine::kAmbientFrameTime - since));
    }

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (input.handle(event, engine.pointer())) continue;
      switch (event.type) {
        case SDL_QUIT:
          quit = true;
          break;
        case SDL_KEYDOWN: {
          const SDL_Keycode sym = event.key.keysym.sym;
          const WindowKey key = sym == SDLK_ESCAPE ? WindowKey::Escape
                                : sym == SDLK_z    ? WindowKey::Z
                                                   : WindowKey::Other;
          const bool commandKey = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
          const KeyAction action =
              keyAction(key, commandKey, event.key.repeat != 0, engine.backDepth());
          if (action.quit) quit = true;
          if (action.command) {
            engine.command(*action.command);
            next.wantsFrame = true;
          }
        }
          if (event.key.keysym.sym == SDLK_F12 && !event.key.repeat && shown.width() > 0) {
            saveScreenshot(shown, timestampedName());
          }
          break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
              event.window.event == SDL_WINDOWEVENT_RESTORED ||
              event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
            presenter.invalidate();
          }
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            input.focusLost(engine.pointer());
          }
          break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
          canvas->dropTextCache();
          if (picture != nullptr) SDL_DestroyTexture(picture);
          picture = nullptr;
          backdrop->drop();
          still->drop();
          presenter.forgetBackdrop();
          presenter.invalidate();
          break;
        default:
          break;
      }
    }
    if (quit) break;

    // The drawable size follows resizes and moves between screens of different density.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w > 0 && h > 0 && (w != screenW || h != screenH)) {
      screenW = w;
      screenH = h;
      engine.camera().setScreen(w, h);
      int points = 0, pointsH = 0;
      SDL_GetWindowSize(window, &points, &pointsH);
      engine.camera().setPixelRatio(points > 0 ? float(w) / float(points) : 1.0f);
      presenter.invalidate();
    }

    const Uint64 frameStart = SDL_GetPerformanceCounter();
    const double dt = seconds(last, frameStart);
    last = frameStart;
    next = engine.frame(dt);
    ++frames;

    bool presented = false;
    if (!minimised && screenW > 0) {
      if (const auto repaint = presenter.draw(engine, screenW, screenH)) {
        paint(presenter, *repaint, screenW, screenH);
        present(*repaint, screenW, screenH);
        if (!firstShown) {
          firstShown = true;
          log::info("window: first frame " +
                    std::to_string(seconds(opened, SDL_GetPerformanceCounter()) * 1000) +
                    " ms after the window opened");
        }
        presented = true;
      }
    }

    if (config.frames > 0 && frames >= config.frames) break;
    if (config.stopWhen && config.stopWhen()) break;

    if (next.wantsFrame && !next.ambient) {
      // A present that came back far sooner than a refresh did not wait for vsync, whatever
      // the driver claims.
      const double spent = seconds(frameStart, SDL_GetPerformanceCounter());
      const bool paced = presented && vsync && spent >= kFrameBudget / 4;
      if (!paced && spent < kFrameBudget) SDL_Delay(Uint32((kFrameBudget - spent) * 1000));
    }
  }

  if (!config.screenshot.empty()) {
    if (shown.width() <= 0) {
      log::error("no frame was drawn for the screenshot " + config.screenshot);
      return 1;
    }
    if (!saveScreenshot(shown, config.screenshot)) return 1;
  }
  return 0;
}

void WindowHost::stopWhen(std::function<bool()> done) {
  impl_->config.stopWhen = std::move(done);
}

WindowHost::WindowHost(WindowConfig config) : impl_(std::make_unique<Impl>()) {
  impl_->config = std::move(config);
  impl_->open();
}

WindowHost::~WindowHost() = default;

bool WindowHost::ok() const {
  return impl_->renderer != nullptr;
}

sound::AudioSink& WindowHost::audioSink() {
  // Opened on first use: an engine run through runWindow brings its own sink.
  if (!impl_->audio) impl_->audio = std::make_unique<sound::SdlAudioSink>();
  return *impl_->audio;
}

void WindowHost::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::error("could not open the address " + url + " (" + SDL_GetError() + ")");
  } else {
    log::info("open address: " + url);
  }
}

void WindowHost::copyText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0)
    log::error(std::string("could not copy to the clipboard (") + SDL_GetError() + ")");
}

int WindowHost::run(Engine& engine) {
  return impl_->run(engine);
}

int runWindow(Engine& engine, const WindowConfig& config) {
  WindowHost host(config);
  if (!host.ok()) return 1;
  return host.run(engine);
}

}  // namespace trigon
