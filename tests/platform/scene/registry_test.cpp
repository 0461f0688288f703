// Object and component ids: slots with generations, one table per engine.
#include "platform/scene/registry.h"

#include <gtest/gtest.h>

#include "platform/draw/picture.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "tests/support/engine_fixture.h"

namespace trigon::testing {
namespace {

// Checks that a kept reference finds its own object or component and nothing else: not a newer one
// made after a removal, not one of the other kind, and not one from another engine. The tests take
// references from live objects, remove the object or end its engine, and then expect get to give
// null.
class Ids : public EngineFixture {};

TEST_F(Ids, AnIdOfARemovedObjectFindsNothingOnceItsSlotIsTakenAgain) {
  load([](Scene&) {});
  SceneObject& first = scene().create("first");
  auto& label = first.addComponent<TextLabel>("a");
  const ObjectRef kept = first;
  const Ref<TextLabel> keptLabel = label;
  first.destroy();
  // destroy takes effect at the end of a frame, so the slot is free for the second object only
  // after this.
  frames(1);
  SceneObject& second = scene().create("second");
  auto& secondLabel = second.addComponent<TextLabel>("b");
  EXPECT_EQ(kept.get(), nullptr);
  EXPECT_EQ(keptLabel.get(), nullptr);
  EXPECT_EQ(ObjectRef(second).get(), &second);
  EXPECT_EQ(Ref<TextLabel>(secondLabel).get(), &secondLabel);
  EXPECT_FALSE(ObjectRef(second) == kept);
}

TEST_F(Ids, AnObjectIdNeverFindsAComponentNorTheOtherWayRound) {
  load([](Scene&) {});
  SceneObject& o = scene().create("o");
  auto& label = o.addComponent<TextLabel>("a");
  EXPECT_EQ(registry::component(o.serial()), nullptr);
  EXPECT_EQ(registry::object(label.serial()), nullptr);
}

TEST(EngineIds, EachEngineFindsOnlyItsOwnObjectsAndNothingOfOneThatIsGone) {
  ObjectRef fromGone;
  {
    Engine gone{Services{}};
    fromGone = gone.scene().create("gone");
  }
  // Both are made after the first engine is gone, so its old id must not match anything in them
  // either.
  Engine a{Services{}};
  Engine b{Services{}};
  SceneObject& inA = a.scene().create("a");
  SceneObject& inB = b.scene().create("b");
  EXPECT_EQ(fromGone.get(), nullptr) << "an id outlived its engine";
  EXPECT_EQ(ObjectRef(inA).get(), &inA);
  EXPECT_EQ(ObjectRef(inB).get(), &inB);
  EXPECT_FALSE(ObjectRef(inA) == ObjectRef(inB));
}

}  // namespace
}  // namespace trigon::testing
