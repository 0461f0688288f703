// The autoplayer: menu, stage, each tile dragged into its solution place, the hint check on
// every fifth level, the reward checks and the next-level control.
#include "app/autoplay.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include "app/own_changes.h"
#include "game/game_manager.h"
#include "interaction/grab.h"
#include "interaction/landing.h"
#include "interaction/pick_and_drop.h"
#include "interaction/tile_instance.h"
#include "interaction/tile_piece.h"
#include "interaction/tray_scroller.h"
#include "level/puzzle/board.h"
#include "level/puzzle/geometry.h"
#include "level/puzzle/solver.h"
#include "level/tile_placement.h"
#include "levelselect/level_button.h"
#include "platform/draw/picture.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_size.h"
#include "platform/ui/scroll_view.h"

namespace trigon {
namespace {

struct LevelFailure {
  std::string why;
};

class Autoplayer {
 public:
  // Its checks read what its own play changed: other copies may share the data folder.
  Autoplayer(HeadlessHost& host, std::ostream* gestures)
      : host_(host),
        engine_(host.engine()),
        gestures_(gestures),
        own_(host.engine().prefs()),
        lent_(host.engine().services().prefs) {
    engine_.services().prefs = &own_;
  }
  ~Autoplayer() { engine_.services().prefs = lent_; }
  Autoplayer(const Autoplayer&) = delete;
  Autoplayer& operator=(const Autoplayer&) = delete;

  int run(int first, int last, std::ostream& out) {
    const Tally tally = playRange(first, last, out);
    out << "autoplay: " << tally.passed << " passed, " << tally.failed << " failed\n";
    return tally.failed == 0 ? 0 : 1;
  }

  // The range played `passes` times, the scenes loaded afresh before each pass after the
  // first; each pass ends with a line giving its tally and the resident memory then.
  int runPasses(int first, int last, int passes, std::ostream& out) {
    Tally total;
    for (int pass = 1; pass <= passes; ++pass) {
      if (pass > 1) {
        engine_.loadScene(0);
        host_.frames(2);
      }
      const Tally tally = playRange(first, last, out);
      total.passed += tally.passed;
      total.failed += tally.failed;
      char line[160];
      std::snprintf(line, sizeof line, "pass %d of %d: %d passed, %d failed, resident %.1f MB\n",
                    pass, passes, tally.passed, tally.failed, residentMegabytes());
      out << line;
      out.flush();
    }
    out << "autoplay: " << total.passed << " passed, " << total.failed << " failed\n";
    return total.failed == 0 ? 0 : 1;
  }

 private:
  struct Tally {
    int passed = 0, failed = 0;
  };

  // What the system holds in memory for this process right now; 0 where it does not say.
  static double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
  }

 public:
  Tally playRange(int first, int last, std::ostream& out) {
    int passed = 0, failed = 0;
    bool onLevel = false;  // the next level is already loaded by the next-level control
    // Counted wide: a range that ends at the largest int must still end.
    for (long long wide = first; wide <= last; ++wide) {
      const int level = int(wide);
      const double started = engine_.time();
      int tiles = 0;
      std::string result;
      try {
        if (!onLevel || currentLevel() != level) openFromStage(level);
        tiles = playLevel(level);
        result = "passed";
        ++passed;
        pressNext(level);
        onLevel = true;
      } catch (const LevelFailure& f) {
        result = "FAILED: " + f.why;
        ++failed;
        onLevel = false;
      } catch (const std::exception& e) {
        result = std::string("FAILED: ") + e.what();
        ++failed;
        onLevel = false;
      }
      char secs[32];
      std::snprintf(secs, sizeof secs, "%.1f", engine_.time() - started);
      out << "level " << level << ": " << tiles << " tiles, " << secs << " s, " << result << "\n";
      out.flush();
    }
    return {passed, failed};
  }

  // The extra level on the game screen at start, played to its end; it pays nothing.
  int opened(std::ostream& out) {
    const double started = engine_.time();
    std::string name = "opened level";
    int tiles = 0;
    std::string result = "passed";
    try {
      require(waitFor([&] { return currentLevel() > 0; }, 5), "no level opened on the game screen");
      const LevelInPlay& level = inPlay();
      require(level.playingExtra(), "the level on the game screen is not the one asked for");
      name = level.name();
      tiles = playLevel(level.levelNumber(), true);
    } catch (const LevelFailure& f) {
      result = "FAILED: " + f.why;
    } catch (const std::exception& e) {
      result = std::string("FAILED: ") + e.what();
    }
    char secs[32];
    std::snprintf(secs, sizeof secs, "%.1f", engine_.time() - started);
    const bool passed = result == "passed";
    out << name << ": " << tiles << " tiles, " << secs << " s, " << result << "\n";
    out << "autoplay: " << (passed ? 1 : 0) << " passed, " << (passed ? 0 : 1) << " failed\n";
    return passed ? 0 : 1;
  }

  // Menu, stage, level 1 played to the end, the next-level control, home, and the stage
  // again, which must now show level 2 open. The pauses are a person looking at each screen
  // (and the moments a replay of these gestures takes its screenshots).
  int roundTrip(std::ostream& out) {
    try {
      openFromStage(1);
      playLevel(1);
      mark("completed-panel");
      host_.run(1.5);
      pressNext(1);
      require(currentLevel() == 2, "the next-level control did not open level 2");
      host_.run(1.0);
      tapObject("HomeButton");
      require(waitFor([&] { return screenShown("StartButton"); }, 5), "home did not show the menu");
      host_.run(1.0);
      tapObject("StartButton");
      require(waitFor([&] { return screenShown("Stage"); }, 3), "the stage never showed");
      host_.run(1.0);
      SceneObject* button = findLevelButton(2);
      require(button && !button->child(1).shown(), "level 2 is not open on the stage");
      mark("stage");
      host_.run(1.5);
    } catch (const LevelFailure& f) {
      out << "roundtrip: FAILED: " << f.why << "\n";
      return 1;
    } catch (const std::exception& e) {
      out << "roundtrip: FAILED: " << e.what() << "\n";
      return 1;
    }
    out << "roundtrip: passed (" << engine_.time() << " s)\n";
    return 0;
  }

 private:
  // ---- what the player sees ----
  SceneObject* shown(const char* name) {
    SceneObject* o = engine_.scene().find(name);
    return o && o->shown() ? o : nullptr;
  }
  bool screenShown(const char* name) { return shown(name) != nullptr; }
  int currentLevel() {
    const LevelInPlay* level = GameManager::Instance.get();
    return level && screenShown("Game") ? level->levelNumber() : 0;
  }
  Vec2 canvasToScreen(const SceneObject& uiObject) {
    return engine_.camera().canvasToScreen(uiObject.position().xy());
  }
  Vec2 worldToScreen(Vec2 w) { return engine_.camera().worldToScreen(w); }

  bool waitFor(const std::function<bool()>& condition, double seconds) {
    return host_.runUntil(condition, seconds);
  }
  void require(bool ok, const std::string& why) {
    if (!ok) throw LevelFailure{why};
  }

  // ---- pointer gestures ----
  // Every event goes through here so that it can be written down for a replay elsewhere;
  // then it lands on whole pixels, as a mouse's does, so the replay makes the same run.
  void pointerEvent(const char* kind, Vec2 px, void (HeadlessHost::*inject)(Vec2)) {
    if (gestures_) {
      px = {std::round(px.x), std::round(px.y)};
      char line[96];
      std::snprintf(line, sizeof line, "%s %d %d %.3f\n", kind, int(px.x), int(px.y),
                    engine_.time());
      *gestures_ << line;
    }
    (host_.*inject)(px);
  }
  void press(Vec2 px) { pointerEvent("press", px, &HeadlessHost::press); }
  void move(Vec2 px) { pointerEvent("move", px, &HeadlessHost::move); }
  void release(Vec2 px) { pointerEvent("release", px, &HeadlessHost::release); }
  // A screen worth a look (a screenshot of a replay) has been reached.
  void mark(const char* what) {
    if (!gestures_) return;
    char line[96];
    std::snprintf(line, sizeof line, "mark %s %.3f\n", what, engine_.time());
    *gestures_ << line;
  }

  void tap(Vec2 px) {
    press(px);
    host_.frames(3);
    release(px);
    host_.frames(3);
  }
  void tapObject(const char* name) {
    SceneObject* o = shown(name);
    require(o != nullptr, std::string("the control ") + name + " is not on screen");
    tap(canvasToScreen(*o));
  }
  // What the hand held just before it let go.
  struct Release {
    bool carried = false;  // the tile aimed with was the one carried
    Vec2 reference{};      // where its reference cell was, in the world
    std::string state;     // what its cells sensed
  };

  // Press, several moves over several frames, a short hold, release. When `seen` is given, it
  // receives what was held just before the release.
  void drag(Vec2 from, Vec2 to, int moves = 10, Release* seen = nullptr,
            ObjectRef tile = ObjectRef()) {
    press(from);
    host_.frames(2);
    for (int i = 1; i <= moves; ++i) {
      const float t = float(i) / float(moves);
      move(from + (to - from) * t);
      host_.frames(1);
    }
    host_.frames(4);  // hold still: contacts settle under the tile
    if (seen && tile) {
      const PickAndDrop* handler = PickAndDrop::Instance.get();
      seen->carried = handler && handler->Picked == tile;
      const SceneObject* reference = referenceCell(*tile);
      seen->reference = (reference ? reference : tile.get())->position().xy();
      seen->state = tileState(*tile);
    }
    release(to);
    host_.frames(3);
  }

  // The carried tile's view of the board: cells over a matching board cell, and cells that
  // touch another tile.
  std::string tileState(SceneObject& tile) {
    std::string s = "cells over the board:";
    if (auto* ti = tile.getComponent<TileInstance>())
      for (int v : ti->TileInPlace) s += v ? " 1" : " 0";
    s += "; touching another tile:";
    for (SceneObject* c : tile.children())
      if (auto* p = c->getComponent<TilePiece>()) s += p->OnAnotherTile ? " 1" : " 0";
    return s;
  }

  // ---- menu and stage ----
  void openFromStage(int level) {
    if (screenShown("Game")) {
      tapObject("StageButton");
      waitFor([&] { return screenShown("Stage"); }, 3);
    }
    if (!screenShown("Stage")) {
      require(waitFor([&] { return screenShown("StartButton"); }, 5), "the menu never showed");
      tapObject("StartButton");
      require(waitFor([&] { return screenShown("Stage"); }, 3), "the stage never showed");
    }
    host_.frames(2);
    SceneObject* button = findLevelButton(level);
    require(button != nullptr, "no button for this level on the stage");
    scrollIntoView(*button);
    require(!button->child(1).shown(), "the level is locked on the stage");
    tap(canvasToScreen(*button));
    require(waitFor([&] { return currentLevel() == level; }, 3), "the level did not open");
  }

  SceneObject* findLevelButton(int level) {
    SceneObject* stage = shown("Stage");
    return stage ? trigon::findLevelButton(*stage, level) : nullptr;
  }

  ScrollView* stageScroll() {
    SceneObject* stage = shown("Stage");
    return stage ? stage->getComponentInChildren<ScrollView>() : nullptr;
  }

  // Drags the stage's grid as a finger would until the button stands inside the view.
  void scrollIntoView(SceneObject& button) {
    ScrollView* view = stageScroll();
    if (!view) return;
    SceneObject& viewObj = view->object();
    const float viewH =
        viewObj.getComponent<RectSize>() ? viewObj.getComponent<RectSize>()->size.y : 1200;
    for (int attempt = 0; attempt < 40; ++attempt) {
      const float top = viewObj.position().y + viewH / 2 - 110;
      const float bottom = viewObj.position().y - viewH / 2 + 110;
      const float y = button.position().y;
      if (y <= top && y >= bottom) return;
      // Content moves with the finger: drag up to bring lower rows into view.
      const float wanted = y < bottom ? std::min(bottom - y + 60, viewH * 0.6f)
                                      : -std::min(y - top + 60, viewH * 0.6f);
      const Vec2 from = viewObj.position().xy() - Vec2{0, wanted / 2};
      const Vec2 to = from + Vec2{0, wanted};
      drag(engine_.camera().canvasToScreen(from), engine_.camera().canvasToScreen(to), 12);
      waitFor([&] { return !view->dragging(); }, 2);
      host_.run(0.6);  // let a fling or an elastic end come to rest
    }
    require(false, "could not scroll the level's button into view");
  }

  // ---- one level ----
  // The level on the game screen, as the game shows it.
  const LevelInPlay& inPlay() { return *GameManager::Instance; }

  // Scrolls the tray by dragging its empty space until the tile stands in view.
  void trayIntoView(SceneObject& tile) {
    for (int attempt = 0; attempt < 12; ++attempt) {
      const SceneObject* world = engine_.scene().find("World");
      const TrayScroller* scroller = world ? world->getComponent<TrayScroller>() : nullptr;
      require(scroller != nullptr, "the tray does not scroll");
      float left = 0, right = 0;
      scroller->lane(left, right);
      const float scale = tile.lossyScale().x;
      const float x = tile.position().x;
      const float margin = 0.85f * scale;  // a tile reaches 0.9 to either side
      if (x >= left + margin && x <= right - margin) return;
      const float middle = (left + right) / 2;
      const float dx = x < left + margin ? std::min(middle - x, 3.0f * scale)
                                         : -std::min(x - middle, 3.0f * scale);
      // A press on the tray's empty space, out of a finger's reach of every tile (a press
      // that near takes the tile), as near the middle as there is one.
      const std::optional<Vec2> from = scroller->emptySpot(middle - dx / 2, dx);
      require(from.has_value(), "the tray has no empty space to scroll it by");
      drag(worldToScreen(*from), worldToScreen(*from + Vec2{dx, 0}), 10);
      host_.run(0.4);
    }
    require(false, "could not scroll the tray to a tile");
  }

  // The tables of the level on the game screen, read once for the level.
  struct Tables {
    puzzle::Layout layout;
    std::vector<puzzle::TileRecord> tiles;
  };

  Tables tablesInPlay() { return {inPlay().layout(), inPlay().tiles()}; }

  void checkHint(const Tables& t) {
    GameManager& gm = *GameManager::Instance;
    PreferenceStore& prefs = engine_.prefs();
    // Another copy on the same folder may spend the last point just before this one's press,
    // which then shows nothing; the next press refills, and the one after shows the hint.
    own_.forget();
    for (int press = 0; press < 4 && own_.spent("HintCount") == 0; ++press) {
      const bool none = prefs.getInt("HintCount") <= 0;
      tap(canvasToScreen(gm.HintBtn->object()));
      if (none && own_.spent("HintCount") == 0)  // a press with no points refills them
        require(own_.lastSet("HintCount") == 5, "the hint button did not refill the points");
    }
    require(own_.spent("HintCount") == 1, "the hint press did not use a point");
    SceneObject* copy = nullptr;
    for (SceneObject* c : gm.boardCells().children())
      if (c->name() == "Tile" && !c->getComponent<TileInstance>()) copy = c;
    require(copy != nullptr, "no flashing hint copy on the board");
    auto cell = inPlay().cellCentredAt(copy->position().xy());
    require(cell.has_value(), "the hint copy does not stand on a board cell");
    std::vector<puzzle::TileShape> shapes;
    for (auto& r : t.tiles) shapes.push_back(r.shape());
    const auto fit = puzzle::solve(puzzle::Board(t.layout), shapes, *cell);
    require(fit.references.has_value(),
            "the hint copy stands where the first tile fits in no solution");
  }

  // Tiles already on the board (a level kept from an earlier run) stay where they lie; the
  // others are placed around them. `toPlace` receives the tiles still in the tray; the
  // result holds a reference cell for each of them, by tile index.
  // `exhausted` tells a search that gave up from one that found no way.
  std::optional<std::vector<puzzle::Cell>> solveAroundPlacedTiles(const Tables& t,
                                                                  std::vector<size_t>& toPlace,
                                                                  bool& exhausted) {
    std::vector<bool> placed(t.tiles.size(), false);
    std::set<puzzle::Cell> covered;
    for (SceneObject* tile : inPlay().placedTileList()) {
      const int colour = TilePlacement::tileColour(*tile);
      auto cell = inPlay().cellCentredAt(tile->position().xy());
      for (size_t i = 0; i < t.tiles.size(); ++i) {
        if (placed[i] || t.tiles[i].color != colour || !cell) continue;
        placed[i] = true;
        const puzzle::TileShape shape = t.tiles[i].shape();
        for (puzzle::Cell o : shape.cells()) covered.insert({cell->row + o.row, cell->col + o.col});
        break;
      }
    }
    for (size_t i = 0; i < t.tiles.size(); ++i)
      if (!placed[i]) toPlace.push_back(i);
    if (covered.empty()) return puzzle::solveLevel(t.layout, t.tiles, &exhausted);
    puzzle::Layout rest;
    for (size_t r = 0; r < t.layout.size(); ++r) {
      rest.emplace_back();
      for (int col : t.layout[r])
        if (!covered.contains({int(r), col})) rest.back().push_back(col);
    }
    std::vector<puzzle::TileShape> shapes;
    for (size_t i : toPlace) shapes.push_back(t.tiles[i].shape());
    const puzzle::SolveResult result = puzzle::solve(puzzle::Board(rest), shapes);
    exhausted = result.exhausted;
    const auto& found = result.references;
    if (!found) return std::nullopt;
    std::vector<puzzle::Cell> byTile(t.tiles.size());
    for (size_t k = 0; k < toPlace.size(); ++k) byTile[toPlace[k]] = (*found)[k];
    return byTile;
  }

  // `extra`: a level outside the hundred, which must leave "Completed" and the diamonds as
  // they were.
  // A drop that did not snap: either the game refused the tile at a place where, by the
  // solver's model, every cell lies over a free board cell of its orientation, or the hand
  // did not bring the tile there.
  std::string whyMissed(const Tables& t, size_t tileIndex, puzzle::Cell place,
                        const Release& seen) {
    if (!seen.carried)
      return "the aim was wrong: the press on its reference cell took no tile or another one";
    const Vec2 centre = inPlay().cellCentre(place);
    const float off = std::hypot(seen.reference.x - centre.x, seen.reference.y - centre.y);
    if (off > 0.05f) {
      char where[128];
      std::snprintf(where, sizeof where,
                    "its reference cell was let go at (%.3f, %.3f), %.3f from that cell's centre",
                    seen.reference.x, seen.reference.y, off);
      return std::string("the aim was wrong: ") + where;
    }
    std::set<puzzle::Cell> covered;
    for (SceneObject* other : inPlay().placedTileList()) {
      const auto at = inPlay().cellCentredAt(other->position().xy());
      if (!at) continue;
      for (const puzzle::TileRecord& record : t.tiles) {
        if (record.color != TilePlacement::tileColour(*other)) continue;
        const puzzle::TileShape placedShape = record.shape();
        for (puzzle::Cell o : placedShape.cells())
          covered.insert({at->row + o.row, at->col + o.col});
      }
    }
    const puzzle::Board board(t.layout);
    const puzzle::TileShape shape = t.tiles[tileIndex].shape();
    for (puzzle::Cell o : shape.cells()) {
      const puzzle::Cell on{place.row + o.row, place.col + o.col};
      if (!board.indexOf(on) || puzzle::isUpright(on) != shape.cellUpright(o) || covered.count(on))
        return "the aim was wrong: the solver's place is not free for it at cell (" +
               std::to_string(on.row) + ", " + std::to_string(on.col) + ")";
    }
    return "the game refused a drop onto a correct place (" + seen.state + ")";
  }

  int playLevel(int level, bool extra = false) {
    GameManager& gm = *GameManager::Instance;
    PreferenceStore& prefs = engine_.prefs();
    host_.run(0.6);  // the board's cells are counted half a second after it is built
    const int completedBefore = prefs.getInt("Completed");
    const int diamondsBefore = prefs.getInt("DiamonEarned");
    own_.forget();
    require(inPlay().levelNumber() == level,
            "the level on the game screen is not the one asked for");
    Tables t = tablesInPlay();
    std::vector<size_t> toPlace;
    bool exhausted = false;
    const auto solution = solveAroundPlacedTiles(t, toPlace, exhausted);
    require(!exhausted,
            "cannot be decided: the search for a way to cover the board gave up after " +
                std::to_string(puzzle::kSearchBudget) + " steps");
    require(solution.has_value(), "the tiles cannot cover the board");
    if (level % 5 == 0) checkHint(t);

    for (size_t i : toPlace) {
      SceneObject* tile = inPlay().trayTileOfColour(t.tiles[i].color);
      require(tile != nullptr, "tile " + std::to_string(i + 1) + " is not in the tray");
      trayIntoView(*tile);
      ObjectRef ref(*tile);
      const Vec2 grab = worldToScreen(tile->position().xy());  // on the reference cell
      const Vec2 target = worldToScreen(inPlay().cellCentre((*solution)[i]));
      Release seen;
      drag(grab, target, 10, &seen, ref);
      host_.frames(2);
      // A person looks at the board before taking the next tile; by then the board's fill
      // tests of this drop (at once, 0.5 s and 1 s later) have had their turn.
      host_.run(1.05);
      if (!ref || ref->parent() != &gm.placedTiles()) {
        throw LevelFailure{
            "tile " + std::to_string(i + 1) + " (colour " + std::to_string(t.tiles[i].color) +
            ") did not snap onto the board at row " + std::to_string((*solution)[i].row) +
            ", column " + std::to_string((*solution)[i].col) + ": " +
            whyMissed(t, i, (*solution)[i], seen)};
      }
    }
    require(waitFor([&] { return std::fabs(gm.completePanel().localPosition().x) < 0.5f; }, 9),
            "the level-complete panel did not come");
    if (extra)
      require(prefs.getInt("Completed") == completedBefore, "\"Completed\" was changed");
    else
      require(prefs.getInt("Completed") >= level, "\"Completed\" was not raised");
    // A first win pays four: first when this copy's win raised "Completed" past the level. With
    // no other copy at work the store's totals must say the same.
    const auto raised = own_.raisedFrom("Completed");
    const bool firstWin = !extra && raised && *raised < level;
    const long long got = own_.added("DiamonEarned");
    const int expected = firstWin ? 4 : 0;
    require(got == expected,
            std::to_string(got) + " diamonds instead of " + std::to_string(expected));
    if (prefs.getInt("DiamonEarned") - diamondsBefore == got)
      require(firstWin == (!extra && completedBefore < level),
              firstWin ? "a level completed before paid again" : "a first win paid nothing");
    return int(t.tiles.size());
  }

  void pressNext(int level) {
    SceneObject* next = shown("NextButton");
    require(next != nullptr, "no next-level control");
    tap(canvasToScreen(*next));
    waitFor([&] { return currentLevel() == level + 1 || screenShown("Menu"); }, 2);
  }

  HeadlessHost& host_;
  Engine& engine_;
  std::ostream* gestures_;
  app::OwnChanges own_;
  PreferenceStore* lent_;
};

}  // namespace

int runAutoplay(HeadlessHost& host, int firstLevel, int lastLevel, std::ostream& out,
                std::ostream* gestures, int passes) {
  Autoplayer player(host, gestures);
  if (passes > 1) return player.runPasses(firstLevel, lastLevel, passes, out);
  return player.run(firstLevel, lastLevel, out);
}

int runAutoplayOpened(HeadlessHost& host, std::ostream& out, std::ostream* gestures) {
  Autoplayer player(host, gestures);
  return player.opened(out);
}

int runRoundTrip(HeadlessHost& host, std::ostream& out, std::ostream* gestures) {
  Autoplayer player(host, gestures);
  return player.roundTrip(out);
}

int runScripted(HeadlessHost& host, const app::Options& options, std::ostream& out) {
  std::ofstream file;
  if (!options.gesturesFile.empty()) {
    file.open(options.gesturesFile);
    if (!file) {
      std::cerr << "trigon: cannot write the gestures to " << options.gesturesFile << "\n";
      return 2;
    }
    file << "# trigon gestures: screen " << host.engine().camera().screenWidth() << "x"
         << host.engine().camera().screenHeight() << "\n";
  }
  std::ostream* gestures = file.is_open() ? &file : nullptr;
  int status = 0;
  if (!options.route.empty()) {
    status = runRoundTrip(host, out, gestures);
  } else if (options.autoplayOne) {
    status = runAutoplayOpened(host, out, gestures);
  } else {
    status = runAutoplay(host, options.autoplayFirst, options.autoplayLast, out, gestures,
                         options.passes);
  }
  // A full disk refuses the lines only as they are written out; a run whose gestures are not
  // all there cannot be replayed, so it does not end as a success.
  if (file.is_open() && !file.flush()) {
    std::cerr << "trigon: could not write the gestures to " << options.gesturesFile << "\n";
    if (status == 0) status = 1;
  }
  return status;
}

}  // namespace trigon
