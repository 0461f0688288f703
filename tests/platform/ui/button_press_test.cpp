// Which presses count: same button down and up, shown and interactable, topmost, not clipped.
#include <gtest/gtest.h>

#include "platform/scene/object_tweens.h"
#include "platform/ui/pointer_blocker.h"
#include "tests/platform/ui/ui_fixture.h"

namespace trigon::testing {
namespace {

// Drives real pointer presses at known canvas points and counts how often each button's listener
// runs. Each test loads a scene of buttons, lets a frame pass, then presses, moves and releases
// through the fixture's helpers. The tests cover where the finger goes, buttons disabled before or
// during the hold, overlapping buttons, clipping by a scroll view, the held look and listeners
// that throw.
class ButtonPress : public UiFixture {};

struct PathCase {
  const char* name;
  std::vector<Vec2> path;  // down at the first point, up at the last
  int expectA, expectB;
};

// Fixture buttons are 200 x 120, so A spans x from -400 to -200 and B from 200 to 400. kAway lies
// well above both.
constexpr Vec2 kA{-300, 0}, kB{300, 0}, kAway{0, 600};

TEST_F(ButtonPress, CountsOnlyWhenTheFingerGoesDownAndUpOnTheSameButton) {
  const PathCase cases[] = {
      {"tap on A", {kA, kA}, 1, 0},
      {"down on A, up on B", {kA, kB}, 0, 0},
      {"down on B, up on A", {kB, kA}, 0, 0},
      {"down on A, up on empty space", {kA, kAway}, 0, 0},
      {"down on empty space, up on A", {kAway, kA}, 0, 0},
      {"wanders off A and comes back", {kA, kAway, kA}, 1, 0},
  };
  for (const PathCase& c : cases) {
    // The counters belong to one pass of the loop, and the buttons made in that pass count into
    // them.
    int a = 0, b = 0;
    load([&](Scene&) {
      makeButton("A", kA, nullptr, &a);
      makeButton("B", kB, nullptr, &b);
    });
    frames(1);
    down(c.path.front());
    // Only the points between the first and the last become moves. A two-point path goes straight
    // from press to release, and the release carries its own position.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) moveTo(c.path[i]);
    up(c.path.back());
    frames(2);
    EXPECT_EQ(a, c.expectA) << c.name;
    EXPECT_EQ(b, c.expectB) << c.name;
  }
}

TEST_F(ButtonPress, IgnoresButtonsThatAreHiddenOrNotInteractable) {
  struct Case {
    const char* name;
    std::function<void(Button&)> spoil;
    // Chooses whether the change comes before the press or between press and release.
    bool spoilWhileHeld;
  };
  const Case cases[] = {
      {"not interactable", [](Button& b) { b.interactable = false; }, false},
      {"hidden", [](Button& b) { b.object().setActive(false); }, false},
      {"parent hidden", [](Button& b) { b.object().parent()->setActive(false); }, false},
      {"switched off", [](Button& b) { b.setEnabled(false); }, false},
      {"made non-interactable while held", [](Button& b) { b.interactable = false; }, true},
      {"hidden while held", [](Button& b) { b.object().setActive(false); }, true},
  };
  for (const Case& c : cases) {
    int presses = 0;
    Button* button = nullptr;
    // The button gets a parent so that the "parent hidden" case has something to hide.
    load([&](Scene& s) { button = &makeButton("B", kA, &s.create("Panel"), &presses); });
    frames(1);
    if (!c.spoilWhileHeld) c.spoil(*button);
    down(kA);
    // down() has already run a frame with the finger on the button, so this change arrives in the
    // middle of a press.
    if (c.spoilWhileHeld) c.spoil(*button);
    frames(1);
    up(kA);
    frames(2);
    EXPECT_EQ(presses, 0) << c.name;
    // The hold must be dropped as well as the press, or the button would keep its pressed look.
    EXPECT_FALSE(button->held()) << c.name;
  }
}

TEST_F(ButtonPress, GoesToTheButtonDrawnOnTop) {
  int lower = 0, upper = 0;
  Ref<Button> lowerButton;
  Ref<Button> upperButton;
  load([&](Scene&) {
    // Both buttons stand on the same spot and cover each other fully, so only drawing order can
    // decide which one gets the tap.
    lowerButton = &makeButton("Lower", kA, nullptr, &lower);
    upperButton = &makeButton("Upper", kA, nullptr, &upper);
  });
  frames(1);
  tap(kA);
  EXPECT_EQ(upper, 1) << "later in the tree draws above";
  EXPECT_EQ(lower, 0);

  // A higher layer wins over tree order.
  lowerButton->object().child(0).getComponent<Picture>()->layer = Layer::Overlay;
  tap(kA);
  EXPECT_EQ(lower, 1);
  EXPECT_EQ(upper, 1);

  // A hidden top button lets the one beneath have the press.
  lowerButton->object().setActive(false);
  tap(kA);
  EXPECT_EQ(upper, 2);

  // A non-interactable button on top still shields the one beneath; so does a blocker.
  upperButton->interactable = false;
  lowerButton->object().setActive(true);
  lowerButton->object().child(0).getComponent<Picture>()->layer = Layer::Ui;
  upperButton->object().child(0).getComponent<Picture>()->order = 1;
  tap(kA);
  EXPECT_EQ(lower, 1);
  upperButton->interactable = true;
  // The blocker spans 1080 x 1920 around the centre and sits in the Overlay layer, above both
  // faces. Neither counter may move.
  scene().create("Panel").addComponent<PointerBlocker>(Vec2{1080, 1920}, Layer::Overlay);
  tap(kA);
  EXPECT_EQ(upper, 2);
  EXPECT_EQ(lower, 1);
}

TEST_F(ButtonPress, CannotPressAButtonScrolledOutOfItsClippedView) {
  int presses = 0;
  Ref<ScrollView> view;
  load([&](Scene& s) {
    SceneObject& v = s.create("View");
    // The view is 400 high around the centre, so its visible part runs from y -200 to 200.
    v.addComponent<RectSize>(Vec2{600, 400});
    v.addComponent<ClipRect>(600.0f, 400.0f);
    view = &v.addComponent<ScrollView>();
    SceneObject& content = s.create("Content", &v);
    content.addComponent<RectSize>(Vec2{600, 1200});
    view->content = content;
    // 300 below the content's top: near the bottom of the view at offset 0.
    makeButton("Item", {0, -300}, &content, &presses);
  });
  frames(1);
  // The content's top is at 200 and the item 300 below it, at -100, inside the view.
  const Vec2 item{0, 200 - 300};
  tap(item);
  EXPECT_EQ(presses, 1);

  view->setScrollOffset(400);  // the item is now 100 above the view's top edge
  frames(1);
  // At offset 400 the item's centre is at -100 + 400 = 300. With a half height of 60 it starts at
  // 240, wholly above the edge at 200.
  tap({0, 300});
  EXPECT_EQ(presses, 1) << "the button lies outside the clip";

  view->setScrollOffset(200);
  frames(1);
  // At offset 200 the item is at -100 + 200 = 100, visible again, so the same button counts once
  // more.
  tap({0, 100});
  EXPECT_EQ(presses, 2);
}

TEST_F(ButtonPress, HeldLookShrinksTheFaceAndLeavesAPulsingScaleAlone) {
  Ref<Button> pressed;
  Ref<Button> twin;
  load([&](Scene&) {
    pressed = &makeButton("Pressed", kA);
    twin = &makeButton("Twin", kB);
  });
  // Both buttons get the same pulse at the same time. The untouched twin then supplies the
  // expected scale on any frame, with no need to compute it.
  for (Button* b : {pressed.get(), twin.get()})
    tweens::scale(b->object(), {1.1f, 1.1f, 1}, 0.5f).setLoopPingPong();
  frames(3);
  down(kA);
  frames(5);
  EXPECT_TRUE(pressed->held());
  // The pressed look goes on the face, the button's first child. Setting it on the button itself
  // would fight with the tween that owns that scale.
  EXPECT_FLOAT_EQ(pressed->object().child(0).localScale().x, pressed->pressedScale);
  EXPECT_EQ(pressed->object().localScale(), twin->object().localScale());
  up(kA);
  frames(5);
  EXPECT_FALSE(pressed->held());
  EXPECT_EQ(pressed->object().child(0).localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(pressed->object().localScale(), twin->object().localScale());
}

TEST_F(ButtonPress, AListenerThatFailsIsLoggedAndTheOthersStillRun) {
  int after = 0;
  Ref<Button> b;
  load([&](Scene&) { b = &makeButton("Failing", kA); });
  // The throwing listener is added first, so the count in the second shows that the rest of the
  // list still ran.
  b->addListener([] { throw MissingError("no panel"); });
  b->addListener([&] { ++after; });
  frames(1);
  tap(kA);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(logged.errorCount(), 1);
  // The log entry has to name the button, so that the failing listener can be traced.
  EXPECT_TRUE(logged.contains("Failing")) << logged.text();
}

}  // namespace
}  // namespace trigon::testing
