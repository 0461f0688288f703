// Pictures of framed levels for docs/ (written only when TRIGON_SCREENSHOT_DIR is set): levels 1,
// 50 and 100 and a daily puzzle on a phone upright, level 100 on its side, each half played with
// the next tile carried by a finger over its place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "interaction/pick_and_drop.h"
#include "scenes/game_setup.h"
#include "tests/scenes/screen_fixture.h"
#include "tests/scenes/tile_drags.h"

namespace trigon::testing {
namespace {

struct Shot {
  const char* file;
  int width, height;
  int level;  // 0: the daily puzzle
};

class FramedShots : public ScreenFixture, public ::testing::WithParamInterface<Shot> {
 protected:
  FramedShots() : ScreenFixture(HeadlessConfig{GetParam().width, GetParam().height}) {}
};

TEST_P(FramedShots, HalfPlayedWithTheNextTileInHand) {
  const char* dir = std::getenv("TRIGON_SCREENSHOT_DIR");
  if (!dir) GTEST_SKIP() << "TRIGON_SCREENSHOT_DIR is not set";
  GameSetup setup;
  setup.startLevel = GetParam().level;
  setup.daily = GetParam().level == 0;
  setupGame(engine(), setup);
  startGame(engine(), setup);
  host.run(1.0);
  const SolvedLevel l = solvedLevel();
  ASSERT_FALSE(l.places.empty());
  const size_t half = l.tiles.size() / 2;
  for (size_t i = 0; i < half; ++i) dragTileToItsPlace(host, l, i);
  host.run(0.5);
  // The next tile in hand, the finger below it by the lift.
  SceneObject* tile = gm().trayTileOfColour(l.tiles[half].color);
  ASSERT_NE(tile, nullptr);
  Camera& camera = engine().camera();
  const Vec2 from = camera.worldToScreen(tile->position().xy());
  const Vec2 to =
      camera.worldToScreen(GameManager::Instance->cellCentre(l.places[half]) + Vec2{0.08f, 0.06f} -
                           Vec2{0, PickAndDrop::touchLift(camera)});
  host.pressFinger(from);
  host.frames(2);
  for (int i = 1; i <= 12; ++i) {
    host.move(from + (to - from) * (float(i) / 12.0f));
    host.frames(1);
  }
  host.frames(12);
  EXPECT_TRUE(host.screenshot(std::string(dir) + "/" + GetParam().file));
  host.release(to);
  host.frames(2);
}

INSTANTIATE_TEST_SUITE_P(Docs, FramedShots,
                         ::testing::Values(Shot{"framed-level-1.png", 1170, 2532, 1},
                                           Shot{"framed-level-50.png", 1170, 2532, 50},
                                           Shot{"framed-level-100.png", 1170, 2532, 100},
                                           Shot{"framed-daily.png", 1170, 2532, 0},
                                           Shot{"framed-level-100-sideways.png", 2532, 1170, 100}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace trigon::testing
