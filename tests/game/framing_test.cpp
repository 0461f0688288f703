// Every shipped level framed on phones, a tablet and windows, upright and on their side: the
// board fills its play area (or its cells reach their cap), and no board, tile or control
// overlaps another or leaves the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/celebration.h"
#include "game/daily_play.h"
#include "game/screen_framing.h"
#include "game/tutorial_hand.h"
#include "interaction/tray_scroller.h"
#include "level/puzzle/geometry.h"
#include "platform/draw/picture.h"
#include "platform/ui/pointer_blocker.h"
#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

struct Screen {
  const char* name;
  int width, height;
  float pixelRatio;
};

struct Box {
  std::string what;
  ScreenBox box;
};

std::string describe(const ScreenBox& b) {
  return "(" + std::to_string(int(b.left)) + ", " + std::to_string(int(b.top)) + ") - (" +
         std::to_string(int(b.right)) + ", " + std::to_string(int(b.bottom)) + ")";
}

class Framing : public GameFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  Framing()
      : GameFixture(HeadlessConfig{GetParam().width, GetParam().height, "", false,
                                   GetParam().pixelRatio}) {}

  const GameFraming& framing() {
    return *get("GameSystems").getComponent<ScreenFraming>()->framing();
  }

  // A control's touch area, or the room its picture takes, on screen.
  ScreenBox uiBox(const SceneObject& o, Vec2 size) {
    const Camera& camera = engine().camera();
    const Vec2 c = camera.canvasToScreen(o.position().xy());
    const Vec2 half = size * (0.5f * o.lossyScale().x * camera.pixelsPerCanvasUnit());
    return {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y};
  }
  // A control of the game screen (the menu has controls of the same names).
  const SceneObject& control(std::string_view name) {
    for (const SceneObject* o : get("Game").children()) {
      if (o->name() == name) return *o;
      for (const SceneObject* held : o->children())  // a bar's holder
        if (held->name() == name) return *held;
    }
    ADD_FAILURE() << "no " << name << " on the game screen";
    return get("Game");
  }
  std::vector<Box> controls() {
    std::vector<Box> out;
    for (const char* name : {"HomeButton", "SoundButton", "HintButton", "StageButton",
                             "RestartButton", "ReloadButton", "BackgroundButton"}) {
      const SceneObject& o = control(name);
      const Button* b = o.getComponent<Button>();
      if (!b) b = o.getComponentInChildren<Button>();
      out.push_back({name, uiBox(o, b ? b->size : Vec2{130, 130})});
    }
    // What the labels take: the widest caption, the counter's panel, the small captions.
    out.push_back({"LevelCaption", uiBox(control("LevelCaption"), {540, 100})});
    out.push_back({"DiamondCounter", uiBox(control("DiamondCounter"), {250, 100})});
    for (const char* name :
         {"Caption levels", "Caption restart", "Caption reload", "Caption scenery"})
      out.push_back({name, uiBox(control(name), {180, 40})});
    return out;
  }
  // The panel that ends a level, where it rests once slid in.
  ScreenBox restingPanel() {
    SceneObject& panel = *gm().CompletedPanel;
    const Vec3 away = panel.localPosition();
    panel.setLocalPosition({0, away.y, away.z});
    const ScreenBox b = uiBox(panel, panel.getComponent<PointerBlocker>()->size);
    panel.setLocalPosition(away);
    return b;
  }
  // The screen boxes of the board's cells' outlines and of each tray tile's cells.
  ScreenBox cellsBox(const SceneObject& holder, float scale) {
    ScreenBox b{1e9f, 1e9f, -1e9f, -1e9f};
    const float hx = geometry::kXOffset * scale, hy = geometry::kYOffset / 2 * scale;
    for (const SceneObject* cell : holder.children()) {
      if (cell->destroying() || !cell->getComponent<Collider>()) continue;
      const Vec2 p = cell->position().xy();
      const Vec2 tl = worldToScreen({p.x - hx, p.y + hy}), br = worldToScreen({p.x + hx, p.y - hy});
      b = {std::min(b.left, tl.x), std::min(b.top, tl.y), std::max(b.right, br.x),
           std::max(b.bottom, br.y)};
    }
    return b;
  }

  void checkLevel(int level) {
    const std::string at = std::string(GetParam().name) + ", level " + std::to_string(level);
    const GameFraming& f = framing();
    const ScreenBox screen{0, 0, float(GetParam().width), float(GetParam().height)};

    // The board: where the framing says, filling its play area or at the cell cap.
    const ScreenBox drawn = cellsBox(board(), 1);
    EXPECT_NEAR(drawn.left, f.board.left, 1.0f) << at;
    EXPECT_NEAR(drawn.top, f.board.top, 1.0f) << at;
    EXPECT_NEAR(drawn.right, f.board.right, 1.0f) << at;
    EXPECT_NEAR(drawn.bottom, f.board.bottom, 1.0f) << at;
    EXPECT_TRUE(drawn.inside(f.playArea)) << at << ": board " << describe(drawn);
    const float share =
        std::max(drawn.width() / f.playArea.width(), drawn.height() / f.playArea.height());
    const float side = 2 * geometry::kXOffset * f.zoom / GetParam().pixelRatio;  // points
    const bool capped = side >= kMaxCellSidePoints - 0.5f;
    EXPECT_LE(side, kMaxCellSidePoints + 0.5f) << at;
    if (!capped) {
      EXPECT_GE(share, 0.85f) << at << ": the board spans too little of its play area";
      EXPECT_LE(share, 0.90f) << at;
    }

    std::vector<Box> boxes = controls();
    for (const Box& c : boxes) EXPECT_TRUE(c.box.inside(screen)) << at << ": " << c.what;
    // The level-complete panel stays on the screen and off the bars: the diamonds won fly to
    // the counter while it shows.
    const ScreenBox panel = restingPanel();
    EXPECT_TRUE(panel.inside(screen)) << at << ": panel " << describe(panel);
    for (const Box& c : boxes)
      EXPECT_FALSE(panel.overlaps(c.box)) << at << ": the panel covers " << c.what;
    // So does the line that says a tap skips the celebration.
    const ScreenBox prompt = uiBox(*find("SkipPrompt"), {540, 70});
    EXPECT_TRUE(prompt.inside(screen)) << at << ": prompt " << describe(prompt);
    for (const Box& c : boxes)
      EXPECT_FALSE(prompt.overlaps(c.box)) << at << ": the skip prompt covers " << c.what;
    boxes.push_back({"the board", drawn});
    // The tray draws nothing past its lane's ends (plus the lane's margin), so tiles scrolled
    // away never show over the board.
    const ClipRect* clip = tray().getComponent<ClipRect>();
    ASSERT_NE(clip, nullptr) << at;
    const Affine2 m = tray().worldMatrix();
    const float clipLeft = worldToScreen(m.apply(clip->center - Vec2{clip->width / 2, 0})).x;
    const float clipRight = worldToScreen(m.apply(clip->center + Vec2{clip->width / 2, 0})).x;
    const float margin = 6 * GetParam().pixelRatio + 1;
    EXPECT_GE(clipLeft, f.trayLane.left - margin) << at;
    EXPECT_LE(clipRight, f.trayLane.right + margin) << at;
    EXPECT_GE(clipLeft, f.board.right - 0.5f + (f.landscape ? 0 : -1e6f)) << at;
    // Tray tiles: inside the lane's height; past its ends only when the tray scrolls.
    const float scale = tray().localScale().x;
    for (const SceneObject* tile : tray().children()) {
      if (tile->destroying()) continue;
      const ScreenBox b = cellsBox(*tile, scale);
      EXPECT_GE(b.top, f.trayLane.top - 0.5f) << at;
      EXPECT_LE(b.bottom, f.trayLane.bottom + 0.5f) << at;
      if (b.right <= f.trayLane.left || b.left >= f.trayLane.right) continue;  // scrolled away
      boxes.push_back({"tray tile " + std::to_string(tile->siblingIndex()), b});
    }
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(boxes[i].box.overlaps(boxes[j].box))
            << at << ": " << boxes[i].what << " " << describe(boxes[i].box) << " overlaps "
            << boxes[j].what << " " << describe(boxes[j].box);
  }
};

TEST_P(Framing, EveryShippedLevelFillsItsPlayAreaAndNothingOverlaps) {
  bootIntoLevel({}, 1);
  for (int level = 1; level <= 100; ++level) {
    gm().PlayLevel(level);
    host.frames(2);
    checkLevel(level);
    if (HasFailure()) return;  // one level's report is enough
  }
  // The daily puzzle too.
  ASSERT_TRUE(gm().daily->PlayDaily());
  host.frames(2);
  checkLevel(0);
}

// Level 1's line of what to do, shown with the ghost hand of a first visit, stands on the
// screen and clear of every control, the board and the tiles.
TEST_P(Framing, TheFirstLevelsLineCoversNothing) {
  bootIntoLevel({}, 1);
  host.run(TutorialHand::kIdleSeconds + 0.5);
  const TutorialHand& hand = *get("GameSystems").getComponent<TutorialHand>();
  ASSERT_TRUE(hand.showing());
  host.present();
  const ScreenBox line = hand.lineBox();
  ASSERT_GT(line.width(), 0) << "drawn";
  EXPECT_TRUE(line.inside({0, 0, float(GetParam().width), float(GetParam().height)}))
      << describe(line);
  std::vector<Box> boxes = controls();
  boxes.push_back({"the board", cellsBox(board(), 1)});
  const float scale = tray().localScale().x;
  for (const SceneObject* tile : tray().children())
    boxes.push_back({"tray tile " + std::to_string(tile->siblingIndex()), cellsBox(*tile, scale)});
  for (const Box& c : boxes)
    EXPECT_FALSE(line.overlaps(c.box))
        << "the line " << describe(line) << " covers " << c.what << " " << describe(c.box);
}

INSTANTIATE_TEST_SUITE_P(Screens, Framing,
                         ::testing::Values(Screen{"Phone", 390, 844, 1},
                                           Screen{"SmallPhone", 360, 640, 1},
                                           Screen{"Tablet", 820, 1180, 1},
                                           Screen{"PhoneOnItsSide", 844, 390, 1},
                                           Screen{"DensePhone", 1080, 1920, 2.75f},
                                           Screen{"DesktopWindow", 1920, 1080, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Up to five tray tiles show at once on a phone, without scrolling.
TEST(FramingRule, TheTrayShowsUpToFiveTilesAcrossAPhone) {
  for (int tiles : {1, 3, 5, 7}) {
    const GameFraming f = frameGame({390, 844, 0, 0, 1}, 844.0f / 1920.0f,
                                    {-2.7f, 0.0f, 2.7f, 2.5f}, {tiles, 1.25f, -0.25f});
    const float slot = geometry::kTraySlotSpacing * f.trayScale * f.zoom;  // pixels
    const float reach = 0.9f * f.trayScale * f.zoom;
    const int shown = std::min(tiles, kTrayTilesInView);
    EXPECT_LE(slot * float(shown - 1) + 2 * reach, f.trayLane.width() + 0.5f) << tiles;
    EXPECT_LE(f.trayScale, kTrayShareOfBoard + 1e-5f) << "smaller than the board";
  }
}

// The framing follows the screen: safe areas keep the bars and the board inside them.
TEST(FramingRule, SafeAreasKeepEverythingInsideThem) {
  const GameFraming f =
      frameGame({1170, 2532, 141, 102, 3}, std::min(1170.0f / 1080, 2289.0f / 1920),
                {-1.5f, 1.75f, 1.5f, 2.75f}, {2, 0.75f, -0.25f});
  EXPECT_GE(f.bars.top, 141);
  EXPECT_LE(f.bars.bottom, 2532 - 102);
  EXPECT_GE(f.playArea.top, 141);
  EXPECT_LE(f.trayLane.bottom, 2532 - 102);
  EXPECT_TRUE(f.board.inside(f.playArea));
}

// Turning the phone while a tile is carried re-frames at once: the board and the tray take the
// new shape, and the point gripped stays under the finger, at the board's scale.
TEST_F(GameFixture, ARotationWhileATileIsCarriedReframesWithoutAJump) {
  engine().camera().setScreen(390, 844);
  bootIntoLevel(scenarioResources(), 2);
  SceneObject& tile = *trayTile(1);
  const Vec2 from = worldToScreen(tile.position().xy());
  host.press(from);
  host.frames(1);
  const Vec2 held = from + Vec2{40, -120};
  host.move(held);
  host.frames(2);
  ASSERT_EQ(handler().Picked.get(), &tile);
  const Vec2 gripBefore = engine().camera().screenToWorld(held) - tile.position().xy();
  const float zoomBefore = engine().camera().pixelsPerWorldUnit();

  engine().camera().setScreen(844, 390);
  host.frames(1);
  EXPECT_NE(engine().camera().pixelsPerWorldUnit(), zoomBefore) << "re-framed";
  const Vec2 gripAfter = engine().camera().screenToWorld(held) - tile.position().xy();
  EXPECT_NEAR(gripAfter.x, gripBefore.x, 1e-4f);
  EXPECT_NEAR(gripAfter.y, gripBefore.y, 1e-4f);
  EXPECT_NEAR(tile.lossyScale().x, 1.0f, 1e-5f) << "still at the board's scale";

  // And it lands where it shows.
  const Vec2 target = worldToScreen(cellCentre(0, -2) + gripAfter);
  host.move(target);
  host.frames(3);
  host.release(target);
  host.frames(2);
  EXPECT_EQ(tile.parent(), &placed());
  EXPECT_NEAR(tile.position().x, cellCentre(0, -2).x, 1e-4f);
}

// The diamond counter pulses as each diamond lands and comes back to its resting scale: the
// bars' scale beside a board on a phone on its side.
TEST_F(GameFixture, TheCounterKeepsTheBarsScaleAfterItsPulses) {
  engine().camera().setScreen(844, 390);
  bootIntoLevel(scenarioResources(), 2);
  const GameFraming& f = *get("GameSystems").getComponent<ScreenFraming>()->framing();
  ASSERT_TRUE(f.landscape);
  ASSERT_GT(f.barsScale, 1.2f);
  dragTileToCell(*trayTile(1), 0, -2);
  dragTileToCell(*trayTile(2), 0, 0);
  dragTileToCell(*trayTile(3), 0, 2);
  ASSERT_TRUE(gm().completed);
  host.run(6);
  const SceneObject& counter = *gm().celebration->diamondUICounterPos;
  EXPECT_EQ(counter.localScale(), (Vec3{f.barsScale, f.barsScale, 1}));
}

}  // namespace
}  // namespace trigon::testing
