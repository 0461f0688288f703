// Sharing: the level-complete panel's Share gives a link whose code opens the same level, the
// link of a shipped level is titled by its number, and a damaged link gets a word on the menu.
#include "game/level_codes.h"
#include "platform/draw/picture.h"
#include "tests/scenes/screen_fixture.h"
#include "tests/scenes/tile_drags.h"

namespace trigon::testing {
namespace {

class Sharing : public ScreenFixture {};

TEST_F(Sharing, ShareCopiesALinkWhoseCodeOpensTheSameLevelTitledByItsNumber) {
  prefs().setInt("Completed", 2);
  launchToMenu();
  tap("Canvas/Menu/ContinueButton");
  host.run(0.7);
  ASSERT_EQ(gm().currentlevel, 3);
  const SolvedLevel level = solvedLevel();
  for (size_t i = 0; i < level.tiles.size(); ++i) dragTileToItsPlace(host, level, i);
  ASSERT_TRUE(runUntil([&] { return std::abs(gm().CompletedPanel->localPosition().x) < 1; }, 7));
  tap("Canvas/Game/Panels/CompletedPanel/ShareButton");
  ASSERT_EQ(host.copiedTexts().size(), 1u) << "no host share sheet here: the clipboard";
  EXPECT_TRUE(shown("ShareNote"));
  EXPECT_EQ(get("Canvas/Game/Panels/CompletedPanel/ShareNote").getComponent<TextLabel>()->text,
            "Link copied");
  host.run(2.5);
  EXPECT_FALSE(shown("ShareNote")) << "the word goes after a moment";

  std::string why;
  std::optional<ExtraLevel> opened = levelFromCode(host.copiedTexts()[0], &why);
  ASSERT_TRUE(opened.has_value()) << why;
  gm().PlayExtraLevel(std::move(*opened));
  host.run(0.7);
  EXPECT_EQ(gm().levelText->text, "Level 3") << "a shipped level's link is titled by its number";
  EXPECT_EQ(solvedLevel().tiles.size(), level.tiles.size());
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

TEST_F(Sharing, ALinkThatHoldsNoLevelOpensTheMenuWithAWordAboutIt) {
  GameSetup setup;
  setup.damagedLink = true;
  launch(setup);
  ASSERT_TRUE(runUntil([&] { return shown("Menu"); }, 2));
  host.frames(2);
  EXPECT_TRUE(shown("LinkNotice"));
}

TEST_F(Sharing, AnOrdinaryStartSaysNothingAboutLinks) {
  launchToMenu();
  EXPECT_FALSE(shown("LinkNotice"));
}

}  // namespace
}  // namespace trigon::testing
