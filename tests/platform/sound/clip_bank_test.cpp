// A bank makes each clip once: on first use, or ahead of time one by one in the order added.
#include "platform/sound/clip_bank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/error.h"

namespace trigon::sound {
namespace {

class ClipBankTest : public ::testing::Test {
 protected:
  ClipBankTest() {
    for (const char* name : {"a", "b", "c"}) {
      bank.add(name, [this, name] {
        made.push_back(name);
        return Clip{name, std::vector<float>(10, 0.0f)};
      });
    }
  }
  ClipBank bank;
  std::vector<std::string> made;
};

TEST_F(ClipBankTest, MakesAClipWhenFirstAskedForAndOnlyThen) {
  EXPECT_TRUE(made.empty());
  const auto b = bank.find("b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->name, "b");
  EXPECT_EQ(bank.find("b"), b);  // the same clip, not made again
  EXPECT_EQ(made, std::vector<std::string>{"b"});
}

TEST_F(ClipBankTest, PreparesAheadInOrderSkippingWhatIsMade) {
  bank.find("a");
  EXPECT_TRUE(bank.prepareNext());
  EXPECT_TRUE(bank.prepareNext());
  EXPECT_FALSE(bank.prepareNext());
  EXPECT_EQ(made, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(bank.made("c"));
}

TEST_F(ClipBankTest, AnUnknownNameIsEmptyOrAMissingKey) {
  EXPECT_EQ(bank.find("A"), nullptr);
  EXPECT_THROW(bank.get("nope"), MissingKeyError);
  EXPECT_FALSE(ClipSlot());
  EXPECT_EQ(ClipSlot().get(), nullptr);
}

}  // namespace
}  // namespace trigon::sound
