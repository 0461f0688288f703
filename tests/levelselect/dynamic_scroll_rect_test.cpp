// Row-by-row growth of the grid's content and the movement type that follows its height.
#include "levelselect/dynamic_scroll_rect.h"

#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/rect_size.h"
#include "platform/ui/scroll_view.h"
#include "tests/support/engine_fixture.h"

namespace trigon::testing {
namespace {

// Rows of 100 + 10: a view 220 high holds exactly two.
class DynamicScrollRectTest : public EngineFixture {
 protected:
  // Content starts with no height, so every later height is purely the growth from added rows: one
  // row gives 110, two give 220. Tests must call this first, because it fills the references they
  // use.
  void build(float viewHeight) {
    load([=, this](Scene& s) {
      SceneObject& v = s.create("View");
      v.addComponent<RectSize>(Vec2{600, viewHeight});
      view = &v.addComponent<ScrollView>();
      dynamic = &v.addComponent<DynamicScrollRect>();
      SceneObject& c = s.create("Content", &v);
      c.addComponent<RectSize>(Vec2{600, 0});
      auto& grid = c.addComponent<GridLayout>();
      grid.cellSize = {100, 100};
      grid.spacing = {40, 40};  // the row growth ignores the spacing
      grid.paddingTop = 10;
      view->content = c;
      templ = &s.createTemplate("Item");
      // Position, scale and an inner child are set to unusual values so that the copy test can
      // tell a full copy from a fresh object.
      templ->setLocalPosition({5, 7, 0});
      templ->setLocalScale({2, 2, 1});
      s.create("Inner", templ.get());
    });
  }
  float height() const { return view->content->getComponent<RectSize>()->size.y; }

  Ref<ScrollView> view;
  Ref<DynamicScrollRect> dynamic;
  ObjectRef templ;
};

// A row is added when the number of items already present is a multiple of five. Item 6 finds five
// children and grows the content from 110 to 220, while items 7 to 10 leave it alone.
TEST_F(DynamicScrollRectTest, GrowsByOneRowBeforeTheFirstItemOfEachRow) {
  build(220);
  std::vector<float> after;
  for (int i = 1; i <= 100; ++i) {
    dynamic->AddMorebuttonsGrid(*view, *templ, 5);
    after.push_back(height());
  }
  // The vector counts from zero, so after[5] is the height once item 6 is in.
  EXPECT_FLOAT_EQ(after[0], 110) << "item 1";
  EXPECT_FLOAT_EQ(after[4], 110) << "item 5";
  EXPECT_FLOAT_EQ(after[5], 220) << "item 6";
  EXPECT_FLOAT_EQ(after[10], 330) << "item 11";
  EXPECT_FLOAT_EQ(after[99], 20 * 110) << "100 items, 20 rows";
  EXPECT_EQ(view->content->childCount(), 100);
  EXPECT_EQ(view->content->getComponent<RectSize>()->size.x, 600) << "width untouched";
}

TEST_F(DynamicScrollRectTest, ChoosesTheMovementTypeFromTheGrownHeight) {
  build(220);
  std::vector<MovementType> types;
  // Eleven is the smallest count that opens a third row, taking the height to 330 against a view
  // of 220.
  for (int i = 1; i <= 11; ++i) {
    dynamic->AddMorebuttonsGrid(*view, *templ, 5);
    types.push_back(view->movementType);
  }
  EXPECT_EQ(types[0], MovementType::Clamped) << "one row in a two-row view";
  EXPECT_EQ(types[5], MovementType::Clamped) << "exactly the view's height";
  EXPECT_EQ(types[10], MovementType::Elastic) << "one row more than the view";

  struct Case {
    float content;
    MovementType expected;
  };
  for (Case c : {Case{219, MovementType::Clamped}, Case{220, MovementType::Clamped},
                 Case{221, MovementType::Elastic}}) {
    // Passing the height directly tests the limit one unit either side, which whole rows of 110
    // cannot reach. A height equal to the view's still counts as fitting.
    dynamic->SetMvtType(*view, c.content);
    EXPECT_EQ(view->movementType, c.expected) << c.content;
  }
}

TEST_F(DynamicScrollRectTest, AddsACopyOfTheTemplateAsTheLastChildKeepingItsLocalValues) {
  build(220);
  SceneObject& first = dynamic->AddMorebuttonsGrid(*view, *templ, 5);
  SceneObject& second = dynamic->AddMorebuttonsGrid(*view, *templ, 5);
  // Addresses are compared, so this proves that the returned reference is the object in the
  // content and not merely an equal one.
  EXPECT_EQ(&view->content->child(1), &second);
  EXPECT_NE(&first, &second);
  EXPECT_FALSE(second.isTemplate());
  // No frame runs after the items are added, so these are the values the copy was given when it
  // was made.
  EXPECT_EQ(second.localPosition(), (Vec3{5, 7, 0}));
  EXPECT_EQ(second.localScale(), (Vec3{2, 2, 1}));
  EXPECT_EQ(second.childCount(), 1);
}

TEST_F(DynamicScrollRectTest, ContentWithoutAGridIsASceneFault) {
  build(220);
  view->content->removeComponent(*view->content->getComponent<GridLayout>());
  // Waiting a frame means the test does not rely on the component vanishing at once.
  frames(1);
  EXPECT_THROW(dynamic->AddMorebuttonsGrid(*view, *templ, 5), MissingError);
}

}  // namespace
}  // namespace trigon::testing
