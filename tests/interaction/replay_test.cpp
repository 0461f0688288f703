// A recorded drag played back through the pointer, on the screen it was made on and on ones of
// the same shape at two and three times the density, lands the tile where it did.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "platform/input/pointer_script.h"
#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

struct Screen {
  int width, height;
};

class Replay : public GameFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  void TearDown() override { EXPECT_EQ(logged.errorCount(), 0) << logged.text(); }
};

TEST_P(Replay, ADragRecordedOnOneScreenPlacesTheTileOnAny) {
  // Where the player's finger went, in the pixels of a 540 x 960 screen (a phone of 390 points
  // across) framed as it was then; the screen then turns into the one played back on.
  engine().camera().setScreen(540, 960);
  engine().camera().setPixelRatio(540.0f / 390.0f);
  bootIntoLevel(scenarioResources(), 1);
  const Vec2 from = worldToScreen(trayTile(1)->position().xy());
  const Vec2 to = worldToScreen(cellCentre(0, -2));
  engine().camera().setScreen(GetParam().width, GetParam().height);
  engine().camera().setPixelRatio(float(GetParam().width) / 390.0f);
  host.frames(1);
  const double t = engine().time();
  std::ostringstream text;
  text << "# trigon gestures: screen 540x960\n";
  auto line = [&](const char* kind, Vec2 px, double at) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s %.0f %.0f %.3f\n", kind, px.x, px.y, at);
    text << buf;
  };
  line("press", from, t + 0.1);
  for (int i = 1; i <= 6; ++i)
    line("move", from + (to - from) * (float(i) / 6), t + 0.1 + 0.03 * i);
  line("release", to, t + 0.4);
  std::istringstream in(text.str());
  std::string error;
  auto script = parsePointerScript(in, error);
  ASSERT_TRUE(script) << error;
  playPointerScript(engine(), std::move(*script));
  host.run(0.3);
  EXPECT_EQ(trayTile(1)->parent(), &tray()) << "not yet let go";
  host.run(0.2);
  ASSERT_NE(placedTile(1), nullptr);
  EXPECT_NEAR(placedTile(1)->position().x, cellCentre(0, -2).x, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Screens, Replay,
                         ::testing::Values(Screen{540, 960}, Screen{1080, 1920},
                                           Screen{1620, 2880}));

}  // namespace
}  // namespace trigon::testing
