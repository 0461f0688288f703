// What an engine keeps is its own: two engines in one process share no stand-in service and no
// extension.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/store/preference_store.h"
#include "platform/ui/ui_system.h"

namespace trigon::testing {
namespace {

TEST(EngineState, TwoEnginesKeepTheirOwnStandInsAndExtensions) {
  Engine a{Services{}};
  Engine b{Services{}};
  a.prefs().setInt("Sound", 1);
  EXPECT_EQ(b.prefs().getInt("Sound"), 0) << "the stand-in stores are one";

  UiSystem& ui = UiSystem::install(a);
  EXPECT_EQ(UiSystem::of(a), &ui);
  EXPECT_EQ(&UiSystem::install(a), &ui) << "a second install made a second system";
  EXPECT_EQ(UiSystem::of(b), nullptr) << "one engine sees the other's UI system";
}

TEST(EngineState, AnExtensionOfTheSameTypeReplacesTheEarlierOne) {
  struct Note {
    int value;
  };
  Engine engine{Services{}};
  EXPECT_EQ(engine.extension<Note>(), nullptr);
  engine.setExtension(std::make_shared<Note>(Note{1}));
  engine.setExtension(std::make_shared<Note>(Note{2}));
  ASSERT_NE(engine.extension<Note>(), nullptr);
  EXPECT_EQ(engine.extension<Note>()->value, 2);
}

}  // namespace
}  // namespace trigon::testing
