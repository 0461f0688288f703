// The frame's work on the largest level while a tile is dragged across the board: the engine
// frame (physics, per-frame steps, routines, tweens) plus building the draw list; and, apart,
// what the headless host's off-screen drawing of that frame costs at 1080 x 1920, drawn all
// anew and as the presenter repaints it whole over the backdrop it keeps.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/game_manager.h"
#include "interaction/pick_and_drop.h"
#include "level/levels_generator.h"
#include "platform/draw/draw_list.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/native/cairo_canvas.h"
#include "platform/native/cairo_kept_layer.h"
#include "platform/present/presenter.h"
#include "platform/scene/scene_object.h"
#include "scenes/game_setup.h"

namespace {
using namespace trigon;

constexpr int kWidth = 1080, kHeight = 1920;

// The level with the most board cells, read from the tables the game itself loaded.
int largestLevel() {
  HeadlessHost host;
  setupGame(host.engine(), {"", 1});
  startGame(host.engine(), {"", 1});
  host.frames(2);
  const auto& table = GameManager::Instance->levelGen->Leveldata;
  if (!table) throw std::runtime_error("the game loaded no level table");
  int best = 1;
  size_t bestCells = 0;
  for (const auto& [key, layout] : *table) {
    size_t cells = 0;
    for (const auto& row : layout) cells += row.size();
    if (cells > bestCells) bestCells = cells, best = std::stoi(key);
  }
  return best;
}

// A running game on the largest level with a tray tile held under the pointer; each step moves
// the finger along a path that sweeps the whole board.
class DraggingGame {
 public:
  DraggingGame() : level_(largestLevel()), host_(HeadlessConfig{kWidth, kHeight}) {
    Engine& engine = host_.engine();
    setupGame(engine, {"", level_});
    startGame(engine, {"", level_});
    host_.run(1.0);  // the board is built and the tray has settled

    LevelInPlay& level = *GameManager::Instance;
    bool first = true;
    for (SceneObject* cell : level.boardCells().children()) {
      const Vec2 p = cell->position().xy();
      if (first) lo_ = hi_ = p, first = false;
      lo_ = {std::min(lo_.x, p.x), std::min(lo_.y, p.y)};
      hi_ = {std::max(hi_.x, p.x), std::max(hi_.y, p.y)};
      ++boardCells_;
    }
    // The tray tile nearest the middle of the screen, taken by its reference cell.
    const float middle = engine.camera().visibleWorld().x + engine.camera().visibleWorld().w / 2;
    SceneObject* tile = nullptr;
    for (SceneObject* t : level.trayTileList())
      if (!tile || std::fabs(t->position().x - middle) < std::fabs(tile->position().x - middle))
        tile = t;
    if (!tile) throw std::runtime_error("the tray is empty");
    tile_ = ObjectRef(*tile);
    const Vec2 grab = engine.camera().worldToScreen(tile->position().xy());
    host_.press(grab);
    host_.frames(2);
    for (int i = 0; i < 30; ++i) step();  // the tile is lifted and follows the finger
  }

  // One frame: the finger moves, the engine runs the frame and records what is drawn.
  void step() {
    const float t = float(frame_++) / 60.0f;
    const Vec2 c = (lo_ + hi_) * 0.5f, half = (hi_ - lo_) * 0.5f;
    const Vec2 world{c.x + half.x * std::sin(t * 1.7f), c.y + half.y * std::sin(t * 1.1f + 0.4f)};
    Engine& engine = host_.engine();
    engine.pointer().move(engine.camera().worldToScreen(world));
    engine.frame(HeadlessHost::kFrameTime);
    list_.reset(kWidth, kHeight);
    engine.render(list_);
  }

  Engine& engine() { return host_.engine(); }
  bool carried() const {
    return tile_ && PickAndDrop::Instance && PickAndDrop::Instance->Picked.get() == tile_.get();
  }
  int level() const { return level_; }
  int boardCells() const { return boardCells_; }
  draw::DrawList& list() { return list_; }

 private:
  int level_;
  HeadlessHost host_;
  draw::DrawList list_{kWidth, kHeight};
  ObjectRef tile_;
  Vec2 lo_{}, hi_{};
  int boardCells_ = 0;
  long frame_ = 0;
};

DraggingGame& game() {
  static DraggingGame g;
  return g;
}

void BM_PlayFrame(benchmark::State& state) {
  DraggingGame& g = game();
  for (auto _ : state) g.step();
  if (!g.carried()) state.SkipWithError("the tile is not carried");
  state.counters["level"] = g.level();
  state.counters["boardCells"] = g.boardCells();
  state.counters["drawCommands"] = double(g.list().commandCount());
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Replaying one such frame onto the headless host's off-screen image.
void BM_PlayFrameOffscreenDrawing(benchmark::State& state) {
  DraggingGame& g = game();
  g.step();
  draw::CairoCanvas canvas(kWidth, kHeight);
  g.list().setMeasurer(&canvas);
  g.step();
  for (auto _ : state) g.list().replay(canvas);
  state.counters["drawCommands"] = double(g.list().commandCount());
}
BENCHMARK(BM_PlayFrameOffscreenDrawing)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Each such frame repainted whole by the presenter, as the headless host's picture would be
// after a new start: a kept layer is copied (the backdrop's, then that of all but the carried
// tile, its shadow and the board's preview, once the rest stayed the same for a few frames) and
// what moved drawn over it. The frame's step and recording are not timed.
void BM_PlayFrameWholeRepaint(benchmark::State& state) {
  DraggingGame& g = game();
  draw::CairoCanvas canvas(kWidth, kHeight);
  draw::CairoKeptLayer backdrop(canvas), still(canvas);
  present::Presenter presenter(&canvas);
  presenter.keepBackdropIn(&backdrop);
  presenter.keepStillIn(&still);
  auto repaintWhole = [&] {
    presenter.invalidate();
    return presenter.draw(g.engine(), kWidth, kHeight);
  };
  for (int i = 0; i < 10; ++i) {  // the layers are drawn once their parts stayed the same
    g.step();
    presenter.repaint(canvas, *repaintWhole());
  }
  for (auto _ : state) {
    state.PauseTiming();
    g.step();
    const auto repaint = repaintWhole();
    state.ResumeTiming();
    presenter.repaint(canvas, *repaint);
  }
  state.counters["backdropsDrawn"] = double(presenter.backdropsDrawn());
  state.counters["stillsDrawn"] = double(presenter.stillsDrawn());
  if (presenter.keptCopies() == 0) state.SkipWithError("nothing was kept");
}
BENCHMARK(BM_PlayFrameWholeRepaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
