// A tour of every screen and panel on a portrait phone and a landscape desktop window. With
// TRIGON_SCREENSHOT_DIR set it writes one PNG per stop there (for looking at the game's
// look); without it, it still walks the tour and checks each stop is drawn.
#include <cstdlib>
#include <filesystem>

#include "level/levels_generator.h"
#include "level/puzzle/solver.h"
#include "level/solution_generator.h"
#include "level/tile_placement.h"
#include "platform/draw/draw_list.h"
#include "platform/ui/scroll_view.h"
#include "tests/scenes/screen_fixture.h"

namespace trigon::testing {
namespace {

struct Size {
  const char* name;
  int width, height;
};

class ScreenshotTour : public ScreenFixture, public ::testing::WithParamInterface<Size> {
 protected:
  ScreenshotTour() : ScreenFixture(HeadlessConfig{GetParam().width, GetParam().height}) {}

  void playToTheEnd();
  void stop(const std::string& name) {
    draw::DrawList list;
    host.draw(list);
    EXPECT_GT(list.commandCount(), 10u) << name << " drew nothing";
    if (const char* dir = std::getenv("TRIGON_SCREENSHOT_DIR")) {
      std::filesystem::create_directories(dir);
      const std::string path = std::string(dir) + "/" + name + "-" + GetParam().name + ".png";
      EXPECT_TRUE(host.screenshot(path)) << path;
    }
  }
};

// Drags each tray tile by its reference cell onto its hint place, as a player who knows
// the answer would; the level then completes by itself.
void ScreenshotTour::playToTheEnd() {
  const LevelInPlay& level = gm();
  const std::vector<puzzle::TileRecord> records = level.tiles();
  const auto places = puzzle::solveLevel(level.layout(), records);
  ASSERT_TRUE(places.has_value());
  for (size_t i = 0; i < records.size(); ++i) {
    SceneObject* tile = level.trayTileOfColour(records[i].color);
    ASSERT_NE(tile, nullptr) << "no tray tile of colour " << records[i].color;
    const Vec2 to = level.cellCentre((*places)[i]);
    const Vec2 from = engine().camera().worldToScreen(tile->position().xy());
    const Vec2 toPx = engine().camera().worldToScreen(to);
    host.press(from);
    host.frames(2);
    for (int k = 1; k <= 8; ++k) {
      host.move(from + (toPx - from) * (float(k) / 8));
      host.frames(1);
    }
    host.frames(4);
    host.release(toPx);
    host.frames(3);
  }
}

TEST_P(ScreenshotTour, VisitsEveryScreenAndPanel) {
  launch();
  host.frames(5);
  stop("boot");
  ASSERT_TRUE(runUntil([&] { return shown("Menu"); }, 2));
  host.run(0.5);
  stop("menu");

  prefs().setInt("Completed", 23);
  tap("Canvas/Menu/StartButton");
  host.run(0.3);
  stop("stage-top");
  auto& view = *get("Canvas/Stage/LevelScroll").getComponent<ScrollView>();
  view.setScrollOffset(view.maxScroll());
  host.run(0.3);
  stop("stage-bottom");

  view.setScrollOffset(0);
  host.frames(2);
  tap("Canvas/Stage/LevelScroll/Content/1");
  host.run(1.0);
  stop("game-level1");

  tap("Canvas/Game/BackgroundButton");
  host.run(1.2);
  tap("Canvas/Game/BackgroundSelector/Choice 2");
  host.run(0.2);
  stop("background-selector");
  tap("Canvas/Game/BackgroundSelector/Done");
  host.run(1.2);

  playToTheEnd();
  ASSERT_TRUE(runUntil([&] { return shown("SkipPrompt"); }, 6));
  host.run(0.5);
  stop("celebration");
  ASSERT_TRUE(runUntil(
      [&] { return std::abs(get("Canvas/Game/Panels/CompletedPanel").localPosition().x) < 1; },
      12));
  host.run(1.5);
  stop("level-complete");

  tap("Canvas/Game/Panels/CompletedPanel/NextButton");
  host.run(0.5);
  gm().PlayLevel(11);
  host.run(1.2);
  stop("rate-panel");

  // Back on the menu with progress made: the way straight back into play shows.
  tap("Canvas/Game/Panels/RatePanel/LaterButton");
  tap("Canvas/Game/HomeButton");
  ASSERT_TRUE(runUntil([&] { return shown("ContinueButton"); }, 3));
  host.run(0.5);
  stop("menu-continue");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotTour,
                         ::testing::Values(Size{"portrait", 1080, 1920},
                                           Size{"landscape", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trigon::testing
