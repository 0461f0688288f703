// Scrolling by touch and wheel: following the finger, elastic and clamped ends, fling.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/ui/ui_fixture.h"

namespace trigon::testing {
namespace {

// A 600 x 800 view at the canvas centre onto 2000 units of content: 1200 to scroll.
class ScrollViewTest : public UiFixture {
 protected:
  static constexpr float kView = 800, kContent = 2000;

  // Builds View > Content > Item, with the item 300 below the content's top, then runs one frame
  // before the test touches anything. Tests that loop over cases call it once per case.
  void build(MovementType type, int* itemPresses = nullptr) {
    load([&](Scene& s) {
      SceneObject& v = s.create("View");
      v.addComponent<RectSize>(Vec2{600, kView});
      v.addComponent<ClipRect>(600.0f, kView);
      view = &v.addComponent<ScrollView>();
      view->movementType = type;
      content = &s.create("Content", &v);
      content->addComponent<RectSize>(Vec2{600, kContent});
      view->content = *content;
      makeButton("Item", {0, -300}, content.get(), itemPresses);
    });
    frames(1);
  }
  // Local y of the content, measured from the view's centre: 400 at offset 0, rising one for one
  // with the scroll offset.
  float contentTop() const { return content->localPosition().y; }

  // build() sets this and content anew, so after a rebuild they refer to the latest scene.
  Ref<ScrollView> view;
  ObjectRef content;
};

TEST_F(ScrollViewTest, ContentTopSitsAtTheViewTopAndFollowsTheFinger) {
  build(MovementType::Elastic);
  EXPECT_FLOAT_EQ(contentTop(), kView / 2);
  down({0, -200});
  dragPath({0, -200}, {0, 100}, 6);
  // The drag starts once the finger has moved past the threshold, from where it is then.
  const float moved = view->scrollOffset();
  // The finger moves 50 per frame, so up to one whole step beyond the threshold may pass before
  // the drag starts. The extra 0.1 is rounding slack.
  EXPECT_GT(moved, 300 - UiSystem::kDragThreshold - 50.1f);
  EXPECT_LE(moved, 300.0f);
  EXPECT_FLOAT_EQ(contentTop(), kView / 2 + moved);
  moveTo({0, 0});
  // Once the drag has begun the threshold no longer applies: 100 back with the finger is 100 back
  // in the offset.
  EXPECT_NEAR(view->scrollOffset(), moved - 100, 0.01f);
  up({0, 0});
}

struct EndCase {
  const char* name;
  MovementType type;
  // Also the offset the view must return to, since each case starts exactly at an end.
  float startOffset;
  float pull;  // finger travel in canvas y: down pulls past the top, up past the bottom
};

TEST_F(ScrollViewTest, PullingPastAnEndSpringsBackWhenElasticAndStopsWhenClamped) {
  const EndCase cases[] = {
      {"elastic, past the top", MovementType::Elastic, 0, -400},
      {"elastic, past the bottom", MovementType::Elastic, 1200, 400},
      {"clamped, past the top", MovementType::Clamped, 0, -400},
      {"clamped, past the bottom", MovementType::Clamped, 1200, 400},
  };
  for (const EndCase& c : cases) {
    build(c.type);
    view->setScrollOffset(c.startOffset);
    const float end = c.startOffset;
    down({0, 0});
    dragPath({0, 0}, {0, c.pull}, 10);
    const float beyond = std::fabs(view->scrollOffset() - end);
    if (c.type == MovementType::Elastic) {
      EXPECT_GT(beyond, 20.0f) << c.name << ": the content gives way";
      // Without resistance the content would move by the 400 of travel less the threshold. Staying
      // below that shows the pull is damped.
      EXPECT_LT(beyond, std::fabs(c.pull) - UiSystem::kDragThreshold) << c.name << ": but less";
    } else {
      EXPECT_EQ(beyond, 0.0f) << c.name;
    }
    up({0, c.pull});
    // One second after the release the spring must have brought the content home.
    step(1.0);
    EXPECT_NEAR(view->scrollOffset(), end, 0.5f) << c.name;
    EXPECT_FLOAT_EQ(contentTop(), kView / 2 + view->scrollOffset()) << c.name;
    // The comparison is exact: velocity has to become zero and not merely small.
    EXPECT_EQ(view->velocity(), 0.0f) << c.name;
  }
}

TEST_F(ScrollViewTest, AFlingCarriesOnAndSlowsDown) {
  build(MovementType::Elastic);
  down({0, -300});
  dragPath({0, -300}, {0, 0}, 5);  // 60 units a frame
  up({0, 0});
  const float released = view->scrollOffset();
  // The first entry is the offset at release, so the differences that follow are frame by frame
  // distances.
  std::vector<float> offsets{released};
  for (int i = 0; i < 30; ++i) {
    frames(1);
    offsets.push_back(view->scrollOffset());
  }
  EXPECT_GT(offsets.back(), released + 100) << "the content keeps moving after the release";
  // Starts at 2 because each check needs two distances, which takes three offsets. A distance may
  // not exceed the one before it, apart from rounding.
  for (size_t i = 2; i < offsets.size(); ++i)
    EXPECT_LE(offsets[i] - offsets[i - 1], offsets[i - 1] - offsets[i - 2] + 1e-3f) << i;
  step(6.0);
  EXPECT_EQ(view->velocity(), 0.0f);
  EXPECT_GE(view->scrollOffset(), 0.0f);
  EXPECT_LE(view->scrollOffset(), view->maxScroll());
}

TEST_F(ScrollViewTest, AFlingIntoAnEndStopsThereWhenClampedAndComesBackWhenElastic) {
  for (MovementType type : {MovementType::Clamped, MovementType::Elastic}) {
    build(type);
    // 100 short of the end at 1200, so the upward drag and the fling after it run into that end.
    view->setScrollOffset(1100);
    down({0, -300});
    dragPath({0, -300}, {0, -100}, 4);
    up({0, -100});
    float furthest = 0;
    // Samples each frame because an elastic overshoot is brief and is gone again by the end of the
    // 120 frames.
    for (int i = 0; i < 120; ++i) {
      frames(1);
      furthest = std::max(furthest, view->scrollOffset());
    }
    if (type == MovementType::Clamped)
      EXPECT_FLOAT_EQ(furthest, 1200.0f);
    else
      EXPECT_GT(furthest, 1200.0f);
    EXPECT_NEAR(view->scrollOffset(), 1200.0f, 0.5f);
  }
}

TEST_F(ScrollViewTest, WheelStepsScrollWithinTheEnds) {
  build(MovementType::Elastic);
  // Negative wheel steps go further down the content, so -2 raises the offset by two steps.
  engine.pointer().wheel(-2, px({0, 0}));
  frames(1);
  EXPECT_FLOAT_EQ(view->scrollOffset(), 2 * view->wheelStep);
  // From two steps down, five back would give minus three. The wheel stops at 0 even though this
  // view is elastic.
  engine.pointer().wheel(5, px({0, 0}));
  frames(1);
  EXPECT_FLOAT_EQ(view->scrollOffset(), 0.0f) << "never past the top";
  engine.pointer().wheel(-50, px({0, 0}));
  frames(1);
  EXPECT_FLOAT_EQ(view->scrollOffset(), 1200.0f) << "never past the bottom";
  // The view's upper edge is at y 400. At 700 the pointer is outside, so three steps that would
  // otherwise leave the bottom change nothing.
  engine.pointer().wheel(3, px({0, 700}));  // outside the view
  frames(1);
  EXPECT_FLOAT_EQ(view->scrollOffset(), 1200.0f);
}

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsInsteadOfPressing) {
  int presses = 0;
  build(MovementType::Elastic, &presses);
  // Canvas position of the item at offset 0: 400 - 300 = 100.
  const Vec2 item{0, kView / 2 - 300};
  // A small wobble stays a press.
  const Vec2 wobble = item + Vec2{8, UiSystem::kDragThreshold - 4};
  down(item);
  moveTo(wobble);
  up(wobble);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(view->scrollOffset(), 0.0f);

  down(item);
  dragPath(item, item + Vec2{0, 200}, 5);
  EXPECT_GT(view->scrollOffset(), 100.0f);
  // The first child is the content and its first child the item. The button must let go once the
  // drag takes over, or the release below would count as a press.
  EXPECT_FALSE(view->object().child(0).child(0).getComponent<Button>()->held());
  up(item + Vec2{0, 200});
  EXPECT_EQ(presses, 1);
}

TEST_F(ScrollViewTest, TouchingTheContentStopsAFling) {
  build(MovementType::Elastic);
  down({0, -300});
  dragPath({0, -300}, {0, 0}, 5);
  up({0, 0});
  frames(3);
  // Stops the test here if the fling has already died, since the checks below would then pass
  // without proving anything.
  ASSERT_NE(view->velocity(), 0.0f);
  down({0, 0});
  const float caught = view->scrollOffset();
  // The finger stays down without moving, so any change in the offset would be left over from the
  // fling.
  frames(10);
  EXPECT_FLOAT_EQ(view->scrollOffset(), caught);
  up({0, 0});
}

}  // namespace
}  // namespace trigon::testing
