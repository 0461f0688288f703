// The browser's history follows the game's screens, and its Back is the game's own.
#include "platform/input/back_history.h"

#include <gtest/gtest.h>

namespace trigon {
namespace {

// A page's history as the browser keeps it: entries of depths, and the one on show.
struct FakePage {
  std::vector<int> entries{0};
  size_t at = 0;
  BackHistory history;
  int game = 0;  // the game's depth
  int backsAsked = 0;

  void apply(BackHistory::Step s) {
    for (int d = s.pushFrom; d <= s.pushTo; ++d) {
      entries.resize(at + 1);
      entries.push_back(d);
      at = entries.size() - 1;
    }
    if (s.go != 0) {
      at = size_t(int(at) + s.go);
      apply(history.arrived(entries[at], game));
    }
    if (s.back) ++backsAsked;
  }
  void frame(int depth) {
    game = depth;
    apply(history.follow(depth));
  }
  // The browser's Back; false when it would leave the page.
  bool pressBack() {
    if (at == 0) return false;
    --at;
    apply(history.arrived(entries[at], game));
    return true;
  }
};

TEST(BackHistory, BackWalksTheScreensAndLeavesOnlyFromTheMenu) {
  FakePage page;
  page.frame(0);
  page.frame(1);  // stage
  page.frame(2);  // a level
  EXPECT_EQ(page.entries, (std::vector<int>{0, 1, 2}));
  ASSERT_TRUE(page.pressBack());
  EXPECT_EQ(page.backsAsked, 1);
  page.frame(1);  // the game went to the stage
  EXPECT_EQ(page.at, 1u);
  ASSERT_TRUE(page.pressBack());
  EXPECT_EQ(page.backsAsked, 2);
  page.frame(0);
  EXPECT_EQ(page.at, 0u);
  EXPECT_FALSE(page.pressBack()) << "from the menu Back leaves the page";
}

TEST(BackHistory, TheGameGoingHomeByItselfDropsTheEntriesItLeft) {
  FakePage page;
  page.frame(2);  // Continue: straight from the menu into a level
  EXPECT_EQ(page.entries, (std::vector<int>{0, 1, 2}));
  page.frame(0);  // the home button
  EXPECT_EQ(page.at, 0u);
  EXPECT_EQ(page.backsAsked, 0);
  page.frame(1);
  EXPECT_EQ(page.entries, (std::vector<int>{0, 1})) << "a new entry replaces the forward ones";
}

TEST(BackHistory, BackFromALevelThatGoesStraightToTheMenuLeavesNoEntryBehind) {
  FakePage page;
  page.frame(2);  // a level, two steps from the menu
  ASSERT_TRUE(page.pressBack());
  EXPECT_EQ(page.backsAsked, 1);
  page.frame(0);  // a shared level's Back goes to the menu, past the stage
  EXPECT_EQ(page.at, 0u);
  EXPECT_FALSE(page.pressBack());
}

TEST(BackHistory, AReloadedPageOnADeepEntryComesBackToTheMenusEntry) {
  FakePage page;
  page.entries = {0, 1, 2};
  page.at = 2;
  page.history = BackHistory(2);
  page.frame(0);  // the game opens on the menu
  EXPECT_EQ(page.at, 0u);
  EXPECT_EQ(page.backsAsked, 0);
}

TEST(BackHistory, ForwardIntoAScreenTheGameLeftReturnsToWhereTheGameIs) {
  FakePage page;
  page.frame(1);
  page.frame(2);
  page.frame(1);  // the game's own back button
  ASSERT_EQ(page.at, 1u);
  page.at = 2;  // the browser's Forward
  page.apply(page.history.arrived(2, page.game));
  EXPECT_EQ(page.at, 1u);
  EXPECT_EQ(page.backsAsked, 0);
}

}  // namespace
}  // namespace trigon
