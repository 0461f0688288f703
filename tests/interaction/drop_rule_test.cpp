// The drop rule scanned through the pointer: releases all over boards that hold placed tiles,
// each judged against a lattice model of the board written here, on three framings (a phone
// upright and on its side, a high-density phone) with the mouse and with a finger, which lifts
// what it carries.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "interaction/landing.h"
#include "interaction/tile_instance.h"
#include "level/puzzle/lattice.h"
#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

using puzzle::Cell;
using puzzle::isUpright;

// 1: four rows with a hole at (1, 0); 2: two rows of twelve cells; 3: five rows (the board
// starts two rows lower) of which the bottom one is empty. Tiles of either rotation.
constexpr const char* kLevels =
    R"({"1":[[-5,-4,-3,-2,-1,0,1,2,3,4,5],[-5,-4,-3,-2,-1,1,2,3,4,5],)"
    R"([-5,-4,-3,-2,-1,0,1,2,3,4,5],[-5,-4,-3,-2,-1,0,1,2,3,4,5]],)"
    R"("2":[[-2,-1,0,1,2,3],[-2,-1,0,1,2,3]],)"
    R"("3":[[],[3,2,1,0,-1,-2,-3,-4],[-4,-3,-2,-1,0,1,2,3],[-3,-2,-1,0,1,2],[1,0,-1,-2]]})";
constexpr const char* kSolutions =
    R"([{"levelNo":1,"Tiles":[)"
    R"({"color":1,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[0,1]]},)"
    R"({"color":2,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0,1],[0,1]]},)"
    R"({"color":3,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[-1,0,1],[-1]]}]},)"
    R"({"levelNo":2,"Tiles":[)"
    R"({"color":1,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[0,1]]},)"
    R"({"color":2,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[-1,0,1]]}]},)"
    R"({"levelNo":3,"Tiles":[)"
    R"({"color":1,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[0,1]]},)"
    R"({"color":2,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[1,-1,0]]}]}])";

struct TileModel {
  int colour;
  std::vector<std::vector<int>> coord;
  bool turned;  // built at rotation 180
};

struct Framing {
  const char* name;
  int width, height;
  float pixelRatio;
  bool finger;
};

class DropRule : public GameFixture, public ::testing::WithParamInterface<Framing> {
 protected:
  DropRule()
      : GameFixture(HeadlessConfig{GetParam().width, GetParam().height, "", false,
                                   GetParam().pixelRatio}) {}
  void TearDown() override { EXPECT_EQ(logged.errorCount(), 0) << logged.text(); }
  void pressOn(Vec2 px) {
    if (GetParam().finger)
      host.pressFinger(px);
    else
      host.press(px);
  }

  void open(int level) {
    bootIntoLevel(writeResources(kLevels, kSolutions), level);
    layout_ = gm().layout();
  }
  bool onBoard(Cell c) const {
    if (c.row < 0 || size_t(c.row) >= layout_.size()) return false;
    for (int col : layout_[size_t(c.row)])
      if (col == c.col) return true;
    return false;
  }
  // Every cell of `tile` over a free board cell of its orientation with its reference cell on
  // `at`, in the model.
  bool fits(const TileModel& tile, Cell at) const {
    for (size_t r = 0; r < tile.coord.size(); ++r)
      for (int c : tile.coord[r]) {
        const Cell on{at.row + int(r), at.col + c};
        const bool cellUpright = isUpright(int(r), c) != tile.turned;
        if (!onBoard(on) || covered_.count(on) || isUpright(on) != cellUpright) return false;
      }
    return true;
  }
  void place(const TileModel& tile, Cell at) {
    dragTileToCell(*trayTile(tile.colour), at.row, at.col);
    ASSERT_NE(placedTile(tile.colour), nullptr);
    for (size_t r = 0; r < tile.coord.size(); ++r)
      for (int c : tile.coord[r]) covered_.insert({at.row + int(r), at.col + c});
  }

  // Releases `tile` with its reference cell at `world` and checks the outcome against the
  // model; an accepted tile is carried back to the tray.
  void releaseAt(const TileModel& tile, Vec2 world) {
    SceneObject& t = *trayTile(tile.colour);
    pressOn(worldToScreen(t.position().xy()));
    host.frames(1);
    if (GetParam().finger) {
      // The finger goes below the place by the lift and waits for the lift to finish.
      host.move(worldToScreen(world - Vec2{0, PickAndDrop::touchLift(engine().camera())}));
      host.frames(8);
    } else {
      host.move(worldToScreen(world));
      host.frames(2);
    }
    const Vec2 released = t.position().xy();
    host.release(engine().pointer().position());
    host.frames(1);
    ++releases_;

    std::optional<Cell> truePlace;  // a place where the tile fits, well within reach
    for (size_t r = 0; r < layout_.size(); ++r)
      for (int col : layout_[r]) {
        const Cell at{int(r), col};
        const Vec2 centre = cellCentre(at.row, at.col);
        if (std::hypot(centre.x - released.x, centre.y - released.y) < kSnapDistance - 1e-3f &&
            fits(tile, at))
          truePlace = at;
      }
    if (t.parent() != &placed()) {
      EXPECT_FALSE(truePlace) << "refused at (" << released.x << ", " << released.y
                              << ") within reach of (" << truePlace->row << ", " << truePlace->col
                              << ")";
      return;
    }
    ++accepted_;
    std::optional<Cell> landed;
    for (size_t r = 0; r < layout_.size(); ++r)
      for (int col : layout_[r]) {
        const Vec2 centre = cellCentre(int(r), col);
        if (std::fabs(centre.x - t.position().x) < 1e-4f &&
            std::fabs(centre.y - t.position().y) < 1e-4f)
          landed = Cell{int(r), col};
      }
    EXPECT_TRUE(landed && fits(tile, *landed)) << "snapped where it does not fit, released at ("
                                               << released.x << ", " << released.y << ")";
    EXPECT_TRUE(!truePlace || (landed && *landed == *truePlace));
    // Back to the tray: taken off the board and let go far from it.
    pressOn(worldToScreen(t.position().xy()));
    host.frames(1);
    host.move(worldToScreen({0, -7}));
    host.frames(2);
    host.release(worldToScreen({0, -7}));
    host.frames(1);
    if (t.parent() != &tray()) {
      ADD_FAILURE() << "the tile snapped at (" << t.position().x << ", " << t.position().y
                    << ") could not be taken back";
      t.getComponent<TileInstance>()->ReturnTile();
    }
  }

  // Releases around every board cell of the reference cell's orientation, out to just beyond
  // the reach of a snap, and at the lattice vertices between them.
  void scan(const TileModel& tile) {
    const bool refUpright = !tile.turned;
    for (size_t r = 0; r < layout_.size(); ++r)
      for (int col : layout_[r]) {
        if (isUpright(int(r), col) != refUpright) continue;
        const Vec2 centre = cellCentre(int(r), col);
        for (float radius : {0.0f, 0.12f, 0.2f, 0.26f, 0.29f, 0.33f})
          for (int k = 0; k < (radius == 0 ? 1 : 12); ++k) {
            const float a = float(k) * 0.5236f + 0.13f;
            releaseAt(tile, {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
            if (HasFatalFailure()) return;
          }
        // Close to the corners, where the reference cell reaches several board cells.
        const float up = refUpright ? 1.0f : -1.0f;
        for (Vec2 corner : {Vec2{0, 0.25f * up}, Vec2{-0.3f, -0.25f * up}, Vec2{0.3f, -0.25f * up}})
          for (float radius : {0.015f, 0.04f})
            for (int k = 0; k < 6; ++k) {
              const float a = float(k) * 1.0472f + 0.2f;
              releaseAt(tile, {centre.x + corner.x + radius * std::cos(a),
                               centre.y + corner.y + radius * std::sin(a)});
              if (HasFatalFailure()) return;
            }
      }
  }

  LevelLayout layout_;
  std::set<Cell> covered_;
  int releases_ = 0, accepted_ = 0;
};

TEST_P(DropRule, OnAFourRowBoardWithAHoleEverySnapFitsAndEveryFitWithinReachSnaps) {
  open(1);
  place({1, {{0, 1}, {0, 1}}, false}, {1, 3});
  scan({2, {{0, 1}, {0, 1}}, true});
  scan({3, {{-1, 0, 1}, {-1}}, false});
  EXPECT_GT(accepted_, releases_ / 10) << "the scan reached places where the tiles fit";
}

TEST_P(DropRule, OnATwoRowBoardBesideAPlacedTileEverySnapFitsAndEveryFitWithinReachSnaps) {
  open(2);
  place({1, {{0, 1}, {0, 1}}, false}, {0, 2});
  scan({2, {{0}, {-1, 0, 1}}, true});
  EXPECT_GT(accepted_, 0);
}

TEST_P(DropRule, OnAFiveRowBoardWithAnEmptyRowEverySnapFitsAndEveryFitWithinReachSnaps) {
  open(3);
  place({1, {{0, 1}, {0, 1}}, false}, {1, -3});
  scan({2, {{0}, {1, -1, 0}}, true});
  EXPECT_GT(accepted_, 0);
}

INSTANTIATE_TEST_SUITE_P(Framings, DropRule,
                         ::testing::Values(Framing{"PhoneMouse", 390, 844, 1, false},
                                           Framing{"PhoneFinger", 390, 844, 1, true},
                                           Framing{"SidewaysMouse", 844, 390, 1, false},
                                           Framing{"SidewaysFinger", 844, 390, 1, true},
                                           Framing{"DenseMouse", 1080, 1920, 2.75f, false},
                                           Framing{"DenseFinger", 1080, 1920, 2.75f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trigon::testing
