// Scene object hierarchy: transforms, re-parenting, copies of templates and component lookup.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/draw/picture.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "tests/support/engine_fixture.h"

namespace trigon {
namespace {

// Builds small trees of scene objects and checks places, visibility, copies and component lookup
// straight after each change. The test bodies run no frames, so a read must be right at once,
// without an update in between. World places come from the local values multiplied up the parent
// chain, and the tests compare them with numbers worked out by hand or with a matrix computed
// afresh. The small component types at the top exist only to give the lookup a chain of kinds to
// climb.
constexpr float kTol = 1e-5f;

class Hierarchy : public testing::EngineFixture {};

// Kinds three deep, as the game has them (a play field, the level in play, the game controller).
class Outer : public ComponentKind<Outer> {};
// Naming Outer here links the kinds, so a Leaf is found when asked for as Leaf, Inner or Outer.
class Inner : public ComponentKind<Inner, Outer> {};
class Leaf : public ComponentOf<Leaf, Inner> {
 public:
  TRIGON_COMPONENT(Leaf)
};
// Shares Outer with Leaf but not Inner, so a lookup for Inner has to pass over it.
class Sibling : public ComponentOf<Sibling, Outer> {
 public:
  TRIGON_COMPONENT(Sibling)
};

TEST_F(Hierarchy, WorldPositionFollowsParentsTranslationRotationAndScale) {
  auto& a = scene().create("a");
  a.setLocalPosition({1, 2, 0});
  a.setLocalRotation(90);
  a.setLocalScale({2, 2, 1});
  auto& b = scene().create("b", &a);
  b.setLocalPosition({1, 0, 0});
  // The local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then shifted by (1,
  // 2) to (1, 4). Another order of these steps would give a different place.
  Vec3 p = b.position();
  EXPECT_NEAR(p.x, 1, kTol);
  EXPECT_NEAR(p.y, 4, kTol);
  // Takes world units, so the place must go back through the parent: (0, 0) less (1, 2) is (-1,
  // -2), turned back it is (-2, 1), and divided by 2 it gives the local (-1, 0.5).
  b.setPosition({0, 0, 0});
  EXPECT_NEAR(b.position().x, 0, kTol);
  EXPECT_NEAR(b.position().y, 0, kTol);
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPlaceOrTheLocalValuesAsAsked) {
  auto& from = scene().create("from");
  from.setLocalPosition({-2, -4.5f, 0});
  auto& to = scene().create("to");
  to.setLocalPosition({3, 1, 0});
  auto& tile = scene().create("tile", &from);
  tile.setLocalPosition({1, 0, 0});
  scene().create("cell", &tile).setLocalRotation(-180);

  // True keeps the world place (-1, -4.5), so the local values become that less the new parent's
  // (3, 1): (-4, -5.5).
  tile.setParent(&to, true);
  EXPECT_NEAR(tile.position().x, -1, kTol);
  EXPECT_NEAR(tile.position().y, -4.5f, kTol);
  EXPECT_EQ(tile.siblingIndex(), 0);
  EXPECT_EQ(tile.localRotation(), 0.0f);              // exact: containers are unrotated
  EXPECT_EQ(tile.child(0).localRotation(), -180.0f);  // children untouched

  // False keeps the local values as they now are, so x stays -4 although the parent is another
  // one.
  tile.setParent(&from, false);
  EXPECT_NEAR(tile.localPosition().x, -4, kTol);
  EXPECT_EQ(from.childCount(), 1);
  EXPECT_EQ(to.childCount(), 0);
}

// The world matrix worked out afresh from every local value up the chain.
Affine2 fromScratch(const SceneObject& o) {
  Affine2 m{};
  // Each parent is multiplied on from the left, so the product is grouped from the object upwards:
  // board * (tile * cell). The results are compared exactly, and another grouping could round
  // differently.
  for (const SceneObject* x = &o; x; x = x->parent())
    m = Affine2::trs(x->localPosition().xy(), x->localRotation(),
                     {x->localScale().x, x->localScale().y}) *
        m;
  return m;
}

void expectSameMatrix(const Affine2& got, const Affine2& want) {
  EXPECT_EQ(got.a, want.a);
  EXPECT_EQ(got.b, want.b);
  EXPECT_EQ(got.c, want.c);
  EXPECT_EQ(got.d, want.d);
  EXPECT_EQ(got.tx, want.tx);
  EXPECT_EQ(got.ty, want.ty);
}

// Matrices are kept once read: each way a cell's chain can change, made after its matrix was
// read, must show in the next read, bit for bit what a fresh reckoning gives.
TEST_F(Hierarchy, AKeptWorldMatrixFollowsEveryChangeUpItsChain) {
  struct Case {
    const char* change;
    std::function<void(SceneObject& board, SceneObject& tile, SceneObject& cell, SceneObject& tray)>
        apply;
  };
  const std::vector<Case> cases = {
      {"the board moves",
       [](auto& board, auto&, auto&, auto&) {
         board.setLocalPosition({3, -1, 0});
       }},
      {"the board turns", [](auto& board, auto&, auto&, auto&) { board.setLocalRotation(30); }},
      {"the board grows",
       [](auto& board, auto&, auto&, auto&) {
         board.setLocalScale({1.5f, 0.5f, 1});
       }},
      {"the tile is placed in world units",
       [](auto&, auto& tile, auto&, auto&) {
         tile.setPosition({0.25f, 4, 0});
       }},
      {"the cell turns", [](auto&, auto&, auto& cell, auto&) { cell.setLocalRotation(-60); }},
      {"the tile goes to the tray, keeping its place",
       [](auto&, auto& tile, auto&, auto& tray) { tile.setParent(&tray, true); }},
      {"the tile goes to the tray, keeping its local values",
       [](auto&, auto& tile, auto&, auto& tray) { tile.setParent(&tray, false); }},
      {"the tile becomes a root",
       [](auto&, auto& tile, auto&, auto&) { tile.setParent(nullptr, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Each pass adds a new set to the same scene and leaves the old ones there. The names repeat,
    // which does no harm because the objects are reached by reference.
    auto& board = scene().create("board");
    board.setLocalPosition({-1, 2, 0});
    board.setLocalScale({0.8f, 0.8f, 1});
    auto& tray = scene().create("tray");
    tray.setLocalPosition({2, -5, 0});
    tray.setLocalScale({0.6f, 0.6f, 1});
    auto& tile = scene().create("tile", &board);
    tile.setLocalPosition({0.5f, 0.3f, 0});
    auto& cell = scene().create("cell", &tile);
    cell.setLocalPosition({0.3f, 0.17f, 0});
    cell.setLocalRotation(180);
    // This read has to come before the change: it is what makes the cell keep a matrix. Without it
    // the later read would be the first one and could not show a stale value.
    expectSameMatrix(cell.worldMatrix(), fromScratch(cell));
    // Taken after the read, so the cell must count as unmoved against it now and as moved after
    // the change, even when only a parent far up was touched.
    const uint64_t read = scene().transformClock();
    EXPECT_FALSE(cell.movedSince(read));

    c.apply(board, tile, cell, tray);
    EXPECT_TRUE(cell.movedSince(read));
    expectSameMatrix(cell.worldMatrix(), fromScratch(cell));
    expectSameMatrix(tile.worldMatrix(), fromScratch(tile));
  }
}

TEST_F(Hierarchy, ShownMeansActiveThroughAllParents) {
  auto& a = scene().create("a");
  auto& b = scene().create("b", &a);
  auto& c = scene().create("c", &b);
  a.setActive(false);
  // activeSelf is the object's own flag, which hiding a parent leaves alone; shown also takes the
  // parents into account.
  EXPECT_TRUE(c.activeSelf());
  EXPECT_FALSE(c.shown());
  a.setActive(true);
  EXPECT_TRUE(c.shown());
  // Now a root, c no longer depends on a, so hiding a again must not reach it.
  c.setParent(nullptr);
  a.setActive(false);
  EXPECT_TRUE(c.shown());
}

TEST_F(Hierarchy, ACopyOfATemplateIsADeepLiveCopyAsTheLastChild) {
  auto& templ = scene().createTemplate("cell");
  templ.addComponent<Picture>(Picture::rect(1, 1), Color{1, 0, 0, 1});
  auto& variant = scene().create("variant", &templ);
  variant.addComponent<TextLabel>("7");
  // Switched off on purpose: the copy must carry this flag over, and the child lookups below need
  // a hidden child to skip.
  variant.setActive(false);
  // The template was never switched off, yet it does not count as shown, while its copy under a
  // normal parent does.
  EXPECT_FALSE(templ.shown());

  auto& parent = scene().create("board");
  scene().create("first", &parent);
  SceneObject& copy = scene().instantiate(templ, &parent);
  EXPECT_EQ(copy.siblingIndex(), 1);
  EXPECT_TRUE(copy.shown());
  ASSERT_EQ(copy.childCount(), 1);
  EXPECT_FALSE(copy.child(0).activeSelf());
  // The copy has a picture of its own with equal values, so changing one does not change the
  // other.
  EXPECT_NE(copy.getComponent<Picture>(), templ.getComponent<Picture>());
  EXPECT_EQ(copy.getComponent<Picture>()->color, (Color{1, 0, 0, 1}));
  // Lookups in children skip hidden ones unless asked.
  EXPECT_EQ(copy.getComponentInChildren<TextLabel>(), nullptr);
  ASSERT_NE(copy.getComponentInChildren<TextLabel>(true), nullptr);
  EXPECT_EQ(copy.getComponentInChildren<TextLabel>(true)->text, "7");
  // The search upwards starts from a hidden child and still finds the picture on its parent.
  EXPECT_EQ(copy.child(0).getComponentInParent<Picture>(), copy.getComponent<Picture>());
}

// The lookup without RTTI answers as dynamic_cast does (the native build has both), for each
// component and each type, also on a copy.
template <class T>
void expectLookupLikeDynamicCast(Component& c) {
  const Component& constant = c;
  EXPECT_EQ(c.as<T>(), dynamic_cast<T*>(&c));
  EXPECT_EQ(constant.as<T>(), dynamic_cast<const T*>(&constant));
}
template <class... Types>
void expectLookupsLikeDynamicCast(const SceneObject& o) {
  // Pairs that do not match matter as much as those that do: there both casts must give null. Six
  // components against eleven types make 66 pairs for each object.
  for (const auto& c : o.components()) {
    SCOPED_TRACE(c->typeName());
    (expectLookupLikeDynamicCast<Types>(*c), ...);
  }
}

TEST_F(Hierarchy, ComponentLookupFindsATypeUnderItselfAndEveryKindItDerivesFrom) {
  // The order of adding fixes the indexes checked below: label 0, polygon 1, picture 2, circle 3,
  // Sibling 4, Leaf 5. Putting a component in between shifts them.
  auto& templ = scene().createTemplate("all");
  templ.addComponent<TextLabel>("7");
  templ.addComponent<PolygonCollider>(Picture::rect(1, 1));
  templ.addComponent<Picture>(Picture::rect(1, 1), Color{1, 0, 0, 1});
  templ.addComponent<CircleCollider>();
  templ.addComponent<Sibling>();
  templ.addComponent<Leaf>();
  SceneObject& copy = scene().instantiate(templ, nullptr);
  for (const SceneObject* o : {&templ, &copy}) {
    expectLookupsLikeDynamicCast<Component, Drawable, Picture, TextLabel, Collider, PolygonCollider,
                                 CircleCollider, Outer, Inner, Leaf, Sibling>(*o);
    // The first match in order of adding wins: Drawable gives the label at 0, not the picture at
    // 2, and Outer gives Sibling at 4. Inner skips Sibling and gives Leaf at 5.
    EXPECT_EQ(o->getComponent<Drawable>(), o->components()[0].get());
    EXPECT_EQ(o->getComponent<Collider>(), o->components()[1].get());
    EXPECT_EQ(o->getComponent<Outer>(), o->components()[4].get());
    EXPECT_EQ(o->getComponent<Inner>(), o->components()[5].get());
  }
}

TEST_F(Hierarchy, ChildIndexOutOfRangeRaisesAnIndexError) {
  auto& a = scene().create("a");
  // The object has no children, so even index 0 is out of range.
  EXPECT_THROW(a.child(0), IndexError);
}

}  // namespace
}  // namespace trigon
