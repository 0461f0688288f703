// The effect player: one effect at a time, restarts, stops, and effects that end by themselves.
#include <gtest/gtest.h>

#include <array>

#include "audio/effect_manager.h"
#include "audio/visual_effects/glassbreak_effect.h"
#include "audio/visual_effects/timed_effect.h"
#include "platform/draw/draw_list.h"
#include "tests/audio/audio_test_support.h"

namespace trigon {
namespace {

using Shown = std::array<bool, 3>;  // Confetti, electric, Glassbreak

// Exercises the effect player through its static calls and watches two separate things: which
// effect objects are switched on, and what the host draws. An effect that has run out draws
// nothing yet stays switched on, so neither reading can stand in for the other. SetUp opens a
// scene with sound on and the effect player built, which sets the shared Instance that the helpers
// go through. Drawing is judged by comparing draw lists, or their command counts, with a reading
// taken while nothing played.
class EffectPlayer : public testing::SoundSceneFixture {
 protected:
  void SetUp() override { open(0, /*withEffects=*/true); }
  SceneObject& player() { return EffectManager::Instance->object(); }
  SceneObject& effect(EffectType e) { return player().child(int(e)); }
  TimedEffect& clock(EffectType e) { return *effect(e).getComponent<TimedEffect>(); }
  Shown shown() {
    return {effect(EffectType::Confetti).activeSelf(), effect(EffectType::electric).activeSelf(),
            effect(EffectType::Glassbreak).activeSelf()};
  }
  size_t drawnCommands() {
    draw::DrawList list;
    host.draw(list);
    return list.commandCount();
  }
};

// The other helpers find an effect by using its enum value as a child index, so this order is what
// they all rest on.
TEST_F(EffectPlayer, HoldsTheThreeEffectsInOrderAllSwitchedOff) {
  ASSERT_EQ(player().childCount(), 3);
  EXPECT_EQ(effect(EffectType::Confetti).name(), "Confetti");
  EXPECT_EQ(effect(EffectType::electric).name(), "electric");
  EXPECT_EQ(effect(EffectType::Glassbreak).name(), "Glassbreak");
  EXPECT_EQ(shown(), (Shown{false, false, false}));
}

struct Step {
  // SwitchOn activates the object directly, past the manager. That is how a sequence gets two or
  // three effects on at once, since playing one switches the others off.
  enum Kind { Play, Stop, StopAll, SwitchOn } kind;
  // Ignored by StopAll, which is why that step can leave it out.
  EffectType effect = EffectType::Confetti;
};

struct SwitchCase {
  const char* name;
  std::vector<Step> steps;
  Shown expected;
};
// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) {
  *os << c.name;
}

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class EffectSwitching : public EffectPlayer, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(EffectSwitching, LeavesExactlyTheExpectedEffectsOn) {
  for (const Step& s : GetParam().steps) {
    switch (s.kind) {
      case Step::Play:
        EffectManager::PlayEffect(s.effect);
        break;
      case Step::Stop:
        EffectManager::StopEffect(s.effect);
        break;
      case Step::StopAll:
        EffectManager::StopEffect();
        break;
      case Step::SwitchOn:
        effect(s.effect).setActive(true);
        break;
    }
    // A frame after every step lets the scene react before the next one, as it would between calls
    // in play.
    host.frames(1);
  }
  EXPECT_EQ(shown(), GetParam().expected);
}

constexpr auto kConfetti = EffectType::Confetti;
constexpr auto kElectric = EffectType::electric;
constexpr auto kGlass = EffectType::Glassbreak;

INSTANTIATE_TEST_SUITE_P(
    Sequences, EffectSwitching,
    ::testing::Values(
        SwitchCase{"GlassbreakReplacesElectric",
                   {{Step::Play, kElectric}, {Step::Play, kGlass}},
                   {false, false, true}},
        SwitchCase{"PlayingSwitchesOffEveryOtherEffect",
                   {{Step::SwitchOn, kConfetti}, {Step::SwitchOn, kElectric}, {Step::Play, kGlass}},
                   {false, false, true}},
        SwitchCase{"TheCompletionSequenceEndsOnConfetti",
                   {{Step::Play, kElectric}, {Step::Play, kGlass}, {Step::Play, kConfetti}},
                   {true, false, false}},
        SwitchCase{"StoppingConfettiLeavesAnotherEffectOn",
                   {{Step::Play, kElectric}, {Step::Stop, kConfetti}},
                   {false, true, false}},
        SwitchCase{"StoppingOneOfTwoLeavesTheOther",
                   {{Step::SwitchOn, kConfetti}, {Step::SwitchOn, kGlass}, {Step::Stop, kConfetti}},
                   {false, false, true}},
        SwitchCase{"StopWithoutAValueSwitchesEveryEffectOff",
                   {{Step::SwitchOn, kConfetti},
                    {Step::SwitchOn, kElectric},
                    {Step::SwitchOn, kGlass},
                    {Step::StopAll}},
                   {false, false, false}},
        SwitchCase{"StopWithoutAValueWhenNothingShows", {{Step::StopAll}}, {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectPlayer, PlayingTheShowingEffectStartsItAgain) {
  EffectManager::PlayEffect(kElectric);
  host.run(0.5);
  // The tolerance allows for time advancing in whole frames.
  ASSERT_NEAR(clock(kElectric).elapsed(), 0.5f, 0.02f);
  EffectManager::PlayEffect(kElectric);
  EXPECT_TRUE(effect(kElectric).activeSelf());
  // Read without a frame in between: the replay itself must set the clock back to zero, and the
  // count of 2 shows that it was a new start and not an ignored call.
  EXPECT_EQ(clock(kElectric).elapsed(), 0.0f);
  EXPECT_EQ(clock(kElectric).plays(), 2);
}

// A window rather than an exact end: confetti must still draw at 2.9 s and be gone by 4.1 s. The
// test runs two frames before it starts counting, so the real moments lie slightly later.
struct Lifetime {
  EffectType effect;
  float stillShowingAt;  // seconds
  float goneBy;
};
const char* effectName(EffectType e) {
  return e == EffectType::Confetti   ? "Confetti"
         : e == EffectType::electric ? "Electric"
                                     : "Glassbreak";
}
void PrintTo(const Lifetime& c, std::ostream* os) {
  *os << effectName(c.effect);
}

class EffectLifetime : public EffectPlayer, public ::testing::WithParamInterface<Lifetime> {};

TEST_P(EffectLifetime, AnimatesWhileItPlaysThenStopsDrawingByItself) {
  const Lifetime c = GetParam();
  // Taken before the effect starts, as the baseline for both "drawing" and "finished".
  const size_t idle = drawnCommands();
  EffectManager::PlayEffect(c.effect);
  host.frames(1);
  draw::DrawList a, b;
  host.draw(a);
  host.frames(1);
  host.draw(b);
  EXPECT_GT(a.commandCount(), idle);
  EXPECT_FALSE(a == b) << "a playing effect changes the picture every frame";

  host.run(c.stillShowingAt);
  EXPECT_GT(drawnCommands(), idle);
  // Runs only the remainder, for confetti 4.1 - 2.9 = 1.2 s, because the host has already run to
  // the first mark.
  host.run(c.goneBy - c.stillShowingAt);
  EXPECT_TRUE(effect(c.effect).activeSelf()) << "it ends by itself, still switched on";
  EXPECT_EQ(drawnCommands(), idle);
  // Nothing changes any more, so a host stops redrawing.
  host.draw(a);
  host.frames(5);
  host.draw(b);
  EXPECT_TRUE(a == b);
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectLifetime,
                         ::testing::Values(Lifetime{kConfetti, 2.9f, 4.1f},
                                           Lifetime{kElectric, 0.8f, 1.3f},
                                           Lifetime{kGlass, 0.8f, 1.3f}),
                         [](const ::testing::TestParamInfo<Lifetime>& info) {
                           return std::string(effectName(info.param.effect));
                         });

// The order matters: the board is named as the thing to break, the effect is played, and only then
// is the board destroyed, all before the next frame. The shards must therefore outlive the cells
// they came from.
TEST_F(EffectPlayer, GlassBreaksTheBoardCellsRemovedInTheFrameItStarts) {
  SceneObject& board = host.engine().scene().create("board");
  SceneObject& hidden = host.engine().scene().create("hidden cell", &board);
  for (SceneObject* cell : {&host.engine().scene().create("cell", &board), &hidden})
    cell->addComponent<Picture>(std::vector<Vec2>{{-0.3f, -0.25f}, {0.3f, -0.25f}, {0, 0.25f}},
                                Color::rgb(0xE69F00));
  // The hidden cell is a triangle like the shown one, so breaking it as well would give 6 shards
  // instead of 3.
  hidden.setActive(false);
  auto& glass = *effect(kGlass).getComponent<GlassbreakEffect>();
  glass.breakObjects = {&board};
  EffectManager::PlayEffect(kGlass);
  board.destroy();
  host.frames(1);
  ASSERT_EQ(host.engine().scene().find("board"), nullptr);
  EXPECT_EQ(glass.shardCount(), 3u) << "one shard per edge of the shown cell";

  // With nothing left to break it shatters a pane over the board's area instead.
  EffectManager::PlayEffect(kGlass);
  // More than 20 cannot come from the single triangle, whose three edges gave 3 shards, so this
  // tells the pane from a repeat of the first break.
  EXPECT_GT(glass.shardCount(), 20u);
}

// Builds a fresh host for each picture, so no state is carried over from one run to the next and
// any randomness in an effect has to repeat exactly. Two pictures at 0.3 s must match.
TEST(EffectRepeatability, TheSamePlaysLookTheSameOnEveryRun) {
  auto picture = [](EffectType e, double at) {
    HeadlessHost host;
    host.engine().registerScene(1, [](Scene& s) { buildEffectPlayer(s, nullptr); });
    host.engine().loadSceneNow(1);
    host.frames(1);
    EffectManager::PlayEffect(e);
    host.run(at);
    draw::DrawList list;
    host.draw(list);
    return list;
  };
  for (EffectType e : {kConfetti, kElectric, kGlass}) {
    EXPECT_TRUE(picture(e, 0.3) == picture(e, 0.3)) << int(e);
    // Guards against a match that proves nothing, such as two empty pictures. Both moments lie
    // well inside the shortest effect, which still draws at 0.8 s.
    EXPECT_FALSE(picture(e, 0.3) == picture(e, 0.4)) << int(e);
  }
}

}  // namespace
}  // namespace trigon
