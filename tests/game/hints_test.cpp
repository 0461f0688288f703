// Hints: the one-time grant, the refill when none are left, one hint per level, and the
// flashing copy that fades five times and goes with the board.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "interaction/tile_instance.h"
#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

// Drives the hint button by taps and checks the result in three places: the point count stored
// under "HintCount", the number on the button, and the flashing tile copy on the board. A press
// either refills an empty count or spends one point and shows the copy, after which the button
// stays dead for that level. The later tests follow the copy over time, check that it never passes
// for a real tile or cell, and swap in a store whose count changes under the game. After each test
// the log must hold no errors.
class Hints : public GameFixture {
 protected:
  void TearDown() override { EXPECT_EQ(logged.errorCount(), 0) << logged.text(); }
  void pressHint() { tapControl(gm().HintBtn->object()); }
  std::string label() { return gm().HintText->text; }
  // Looks among the board's own children, so tiles the player has placed, which hang under another
  // parent, are not mistaken for the copy. An object already marked for destruction can still be
  // in the child list, hence the second condition. Null means no copy is showing.
  SceneObject* copy() {
    for (SceneObject* c : board().children())
      if (c->name() == "Tile" && !c->destroying()) return c;
    return nullptr;
  }
  // Takes the last picture collected from the cell and its children; the cell must hold at least
  // one, since back() on an empty list is undefined.
  Picture& shownPicture(SceneObject& cell) {
    std::vector<Picture*> pictures;
    cell.getComponentsInChildren(pictures);
    return *pictures.back();
  }
};

TEST_F(Hints, ThreePointsAreGrantedOnceAndEachHintCostsOne) {
  bootIntoLevel(scenarioResources(), 1);
  EXPECT_EQ(prefs().getInt("HintCount"), 3);
  EXPECT_EQ(label(), "3");
  pressHint();
  EXPECT_EQ(label(), "2");
  // One point differs from the granted three, so a second grant during the reload could not go
  // unnoticed.
  prefs().setInt("HintCount", 1);
  gm().RestartCurrentLevel();
  host.run(0.7);
  EXPECT_EQ(prefs().getInt("HintCount"), 1) << "not granted again after a reload";
  EXPECT_EQ(label(), "1");
}

TEST_F(Hints, WithNoPointsAPressRefillsToFiveThenTheNextShowsTheOnlyHintOfTheLevel) {
  // Marks the grant as already made, so the level opens with 0 points instead of 3.
  prefs().setInt("AwardedHint", 1);
  bootIntoLevel(scenarioResources(), 1);
  ASSERT_EQ(prefs().getInt("HintCount"), 0);
  pressHint();
  EXPECT_EQ(label(), "5");
  EXPECT_EQ(copy(), nullptr);
  EXPECT_TRUE(gm().HintBtn->interactable);
  EXPECT_FALSE(gm().UsedHint);

  // The refill neither showed a hint nor used up the level's one hint, so this press spends a
  // point: 5 - 1 = 4.
  pressHint();
  EXPECT_EQ(label(), "4");
  EXPECT_NE(copy(), nullptr);
  EXPECT_FALSE(gm().HintBtn->interactable);
  EXPECT_TRUE(gm().UsedHint);

  pressHint();
  EXPECT_EQ(prefs().getInt("HintCount"), 4) << "the button no longer responds in this level";
}

TEST_F(Hints, AUsedHintButtonLooksSpentUntilTheNextLevel) {
  bootIntoLevel(scenarioResources(), 1);
  SceneObject& button = gm().HintBtn->object();
  // Returns a copy of the colour of the last Picture on the button object itself; child objects
  // are not searched.
  auto face = [&] {
    Color last{};
    for (const auto& c : button.components())
      if (auto* p = dynamic_cast<const Picture*>(c.get())) last = p->color;
    return last;
  };
  const Color fresh = face();
  pressHint();
  host.frames(2);
  const Color spent = face();
  // Grey is tested as equal red, green and blue, so the exact shade is free to change.
  EXPECT_NEAR(spent.r, spent.g, 1e-4f) << "a used hint button turns grey";
  EXPECT_NEAR(spent.g, spent.b, 1e-4f);
  gm().NextLevel();
  host.frames(2);
  EXPECT_EQ(face(), fresh) << "the next level's hint button has its colour back";
}

TEST_F(Hints, TheCopyFadesFiveTimesAtTheFirstTilesPlaceAndIsGoneAfterSixAndAHalfSeconds) {
  bootIntoLevel(scenarioResources(), 1);
  dragTileToCell(*trayTile(1), 0, -2);  // the hint shows even where the tile already lies
  host.run(1.1);
  pressHint();
  SceneObject* shown = copy();
  ASSERT_NE(shown, nullptr);
  // The raw pointer would dangle once the copy is destroyed; the reference turns false instead,
  // which ends the loop below and proves the copy is gone.
  ObjectRef ref(*shown);
  EXPECT_EQ(shown->getComponent<TileInstance>(), nullptr);
  EXPECT_EQ(shown->position().x, cellCentre(0, -2).x);
  EXPECT_EQ(shown->position().y, cellCentre(0, -2).y);

  // The copy carries no tile behaviour, and the placed tile drawn over it can still be taken.
  host.press(worldToScreen(cellCentre(1, -1)));
  host.frames(1);
  EXPECT_EQ(handler().Picked.get(), placedTile(1));
  host.release(worldToScreen(cellCentre(1, -1)));
  host.frames(1);

  // Counts a fade at the first rise after a fall, when the previous sample was the low point. With
  // alphas 1, 0.8, 0.6, 0.7 the fall is noted at 0.8 and the fade counted at 0.7, with 0.6 as its
  // low. The 1e-4 margin keeps rounding noise from counting as a turn.
  int fades = 0;
  bool falling = false;
  float last = 1;
  // The time limit ends the loop if the copy never goes away; the last check then fails rather
  // than the test hanging.
  while (ref && engine().time() < 10) {
    const float a = shownPicture(ref->child(0)).color.a;
    if (a < last - 1e-4f) falling = true;
    if (falling && a > last + 1e-4f) {
      ++fades;
      EXPECT_NEAR(last, 0.6f, 0.02f);
      falling = false;
    }
    last = a;
    host.frames(1);
  }
  EXPECT_EQ(fades, 5);
  EXPECT_FALSE(ref);
}

TEST_F(Hints, TheCopyGoesWithTheBoardWhenAnotherLevelLoads) {
  bootIntoLevel(scenarioResources(), 1);
  pressHint();
  ObjectRef ref(*copy());
  host.run(1);
  gm().PlayLevel(2);
  host.frames(1);
  EXPECT_FALSE(ref);
  // Runs past the moment the flashing would have ended, so anything still working on the destroyed
  // copy has time to log an error.
  host.run(6);
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

// Level 1 as shipped: the hint shows tile 1's place; tile 2 (turned) fills the other five cells
// with its reference cell on (0, 1).
struct HintTiming {
  const char* name;
  double pressAfter;  // seconds after the board is built
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const HintTiming& c, std::ostream* os) {
  *os << c.name;
}

class HintCopy : public Hints, public ::testing::WithParamInterface<HintTiming> {};

TEST_P(HintCopy, NeverCoversACellNorCountsAsOne) {
  boot({}, 1);
  host.run(GetParam().pressAfter);
  pressHint();
  ASSERT_NE(copy(), nullptr);
  host.run(0.7);
  // The level has 4 + 5 = 9 cells. By now the half-second count is past in both cases, so a copy
  // counted as board cells would push the number above 9.
  EXPECT_EQ(handler().GridSlotsCount, 9) << "board cells only";

  dragTileToCell(*trayTile(2), 0, 1);
  ASSERT_NE(placedTile(2), nullptr);
  host.run(1.5);
  EXPECT_FALSE(gm().completed) << "four cells lie bare under the copy";

  dragTileToCell(*trayTile(1), 0, -2);
  EXPECT_TRUE(gm().completed);
}

INSTANTIATE_TEST_SUITE_P(Presses, HintCopy,
                         ::testing::Values(HintTiming{"BeforeTheBoardIsCounted", 0.1},
                                           HintTiming{"AfterTheBoardIsCounted", 0.7}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another copy of the game, on the same store, spends the last point between this copy's look
// at the count and its spend.
class LastPointSpentMeanwhile final : public PreferenceStore {
 public:
  int getInt(std::string_view key) const override { return values_.getInt(key); }
  void setInt(std::string_view key, int value) override { values_.setInt(key, value); }
  // Empties the count before passing the batch on, so a spend decided on while 1 point was visible
  // meets 0. Changes of other kinds go through untouched.
  BatchResult apply(const PreferenceBatch& batch) override {
    for (const PreferenceChange& c : batch)
      if (c.kind == ChangeKind::Spend) values_.setInt(c.key, 0);
    return values_.apply(batch);
  }

 private:
  MemoryPreferenceStore values_;
};

TEST_F(Hints, APointAnotherCopySpentFirstShowsNoHintAndNeverGoesBelowZero) {
  LastPointSpentMeanwhile shared;
  shared.setInt("AwardedHint", 1);
  shared.setInt("HintCount", 1);
  // Replaced before the boot, so the level already opens on the shared store's single point.
  engine().services().prefs = &shared;
  bootIntoLevel(scenarioResources(), 1);
  ASSERT_EQ(label(), "1");
  pressHint();
  EXPECT_EQ(shared.getInt("HintCount"), 0);
  EXPECT_EQ(label(), "0");
  EXPECT_EQ(copy(), nullptr) << "no point was left to pay for it";
  EXPECT_FALSE(gm().UsedHint);
  pressHint();
  EXPECT_EQ(label(), "5") << "the next press refills as with none left";
}

}  // namespace
}  // namespace trigon::testing
