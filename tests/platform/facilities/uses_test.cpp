// A component reaches the services it names through its engine, each looked up when used: a
// service the test swaps on the engine is the one the component then uses, and a handle such as
// the frame clock shows the engine's own clock.
#include "platform/facilities/uses.h"

#include <gtest/gtest.h>

#include "platform/facilities/engine_facilities.h"
#include "platform/scene/scene.h"
#include "platform/store/preference_store.h"
#include "tests/support/engine_fixture.h"

namespace trigon::testing {
namespace {

class Reader : public ComponentOf<Reader> {
 public:
  TRIGON_COMPONENT(Reader)
  using Facilities = Uses<PreferenceStore, FrameClock, Keepsakes>;
  int sound() const { return use<PreferenceStore>().getInt("Sound"); }
  double time() const { return use<FrameClock>().time(); }
  int& kept() const { return use<Keepsakes>().keep<int>(); }
};

class ComponentServices : public EngineFixture {
 protected:
  Reader& reader() {
    load([](Scene& s) { s.create("Reader").addComponent<Reader>(); });
    return *scene().find("Reader")->getComponent<Reader>();
  }
};

TEST_F(ComponentServices, AComponentReadsTheServiceTheEngineHoldsWhenItAsks) {
  Reader& r = reader();
  prefs.setInt("Sound", 1);
  EXPECT_EQ(r.sound(), 1);
  MemoryPreferenceStore swapped;
  swapped.setInt("Sound", 7);
  engine.services().prefs = &swapped;
  EXPECT_EQ(r.sound(), 7) << "the component kept the store it saw first";

  frames(3);
  EXPECT_DOUBLE_EQ(r.time(), engine.time());
  EXPECT_GT(r.time(), 0);
}

TEST_F(ComponentServices, KeepsakesAreOnePerEngine) {
  Reader& r = reader();
  r.kept() = 5;
  EXPECT_EQ(r.kept(), 5);
  EXPECT_EQ(engine.keepsakes().keep<int>(), 5) << "the component's keepsake is not the engine's";
  Engine other{Services{}};
  EXPECT_EQ(other.keepsakes().keep<int>(), 0) << "two engines share a keepsake";
}

}  // namespace
}  // namespace trigon::testing
