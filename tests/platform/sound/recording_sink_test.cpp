// The headless sink: its log of starts and stops, playing by game time, and what it renders.
#include "platform/sound/recording_sink.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>

#include "sound_test_support.h"

namespace trigon::sound {

// Starts and stops clips on a sink that makes no sound, moves its clock with advance(), and checks
// the event log, isPlaying() and the rendered samples. The clock the tests read is the sum of
// those steps, so the order of calls decides the time each event carries. The fixture's sink is
// built without rendering; the last test builds its own sink with rendering on. This printer stays
// outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup in the
// namespace of the event type.
void PrintTo(const RecordingSink::Event& e, std::ostream* os) {
  *os << "{" << e.time << "s " << (e.output == Output::Music ? "music" : "effect") << " "
      << (e.start ? "start" : "stop") << " \"" << e.clip << "\"}";
}

namespace {

using testing::constantClip;
using testing::rampClip;
using Event = RecordingSink::Event;

class RecordingSinkTest : public ::testing::Test {
 protected:
  RecordingSink sink_;
  std::shared_ptr<const Clip> music_ = constantClip("music", 0.1f, kSampleRate, true);
  // A tenth of a second long; the timing tests below count on this length.
  std::shared_ptr<const Clip> click_ = constantClip("click", 0.5f, kSampleRate / 10);
  std::shared_ptr<const Clip> boom_ = constantClip("boom", 0.5f, kSampleRate);
};

TEST_F(RecordingSinkTest, LogsEveryStartAndStopInOrderWithItsGameTime) {
  sink_.start(Output::Music, music_);
  sink_.advance(0.5);
  sink_.start(Output::Effect, click_);
  sink_.advance(0.25);
  sink_.stop(Output::Music);
  sink_.advance(1.0);
  sink_.stop(Output::Effect);  // the click ran out long ago: nothing was cut off

  // The click started at 0.5 and ended at 0.6, so the stop at 1.75 cut nothing off and carries an
  // empty name, while the stop at 0.75 names the looping music it ended.
  const std::vector<Event> expected = {
      {0.0, Output::Music, true, "music"},
      {0.5, Output::Effect, true, "click"},
      {0.75, Output::Music, false, "music"},
      {1.75, Output::Effect, false, ""},
  };
  EXPECT_EQ(sink_.events(), expected);
  EXPECT_DOUBLE_EQ(sink_.now(), 1.75);
}

TEST_F(RecordingSinkTest, AnEffectPlaysForItsClipsLengthOfGameTime) {
  sink_.start(Output::Effect, click_);
  sink_.advance(0.05);
  EXPECT_TRUE(sink_.isPlaying(Output::Effect));
  // The total is now 0.099 s, just inside the click's 0.1 s, and the next step takes it to 0.101
  // s. Staying off the exact boundary keeps rounding from deciding the result.
  sink_.advance(0.049);
  EXPECT_TRUE(sink_.isPlaying(Output::Effect));
  sink_.advance(0.002);
  EXPECT_FALSE(sink_.isPlaying(Output::Effect));
  EXPECT_FALSE(sink_.isPlaying(Output::Music));
}

TEST_F(RecordingSinkTest, ANewEffectPlaysForItsOwnLength) {
  sink_.start(Output::Effect, boom_);
  sink_.advance(0.5);
  sink_.start(Output::Effect, click_);
  // The click ran from 0.5 to 0.6 and the clock is at 0.7. A sink that kept the boom's end at 1.0
  // would still report playing.
  sink_.advance(0.2);
  EXPECT_FALSE(sink_.isPlaying(Output::Effect)) << "the click is over though the boom is not";
  sink_.start(Output::Effect, boom_);
  sink_.advance(0.2);
  EXPECT_TRUE(sink_.isPlaying(Output::Effect));
}

TEST_F(RecordingSinkTest, MusicLoopsUntilItIsStopped) {
  sink_.start(Output::Music, music_);
  // The clip is one second long, so only looping can keep it playing this long.
  sink_.advance(100);
  EXPECT_TRUE(sink_.isPlaying(Output::Music));
  sink_.stop(Output::Music);
  EXPECT_FALSE(sink_.isPlaying(Output::Music));
  ASSERT_EQ(sink_.events().size(), 2u);
  EXPECT_EQ(sink_.events().back(), (Event{100, Output::Music, false, "music"}));
}

TEST_F(RecordingSinkTest, RendersNothingUnlessAskedTo) {
  sink_.start(Output::Effect, click_);
  sink_.advance(1);
  EXPECT_TRUE(sink_.rendered().empty());
  EXPECT_FALSE(sink_.writeWav("/tmp/trigon-never-written.wav"));
}

TEST(RecordingSink, RendersWhatWouldBeHeardInStepWithGameTime) {
  RecordingSink sink(true);
  // The ramp begins at zero, so no fade-in alters its first samples, and it ends at 999 * 0.0005 =
  // 0.4995, well below full scale.
  const auto clip = rampClip("sweep", 1000, 0.0005f);
  sink.start(Output::Effect, clip);
  for (int frame = 0; frame < 60; ++frame) sink.advance(1.0 / 60);

  const std::vector<float>& heard = sink.rendered();
  ASSERT_EQ(heard.size(), std::size_t(kSampleRate)) << "sixty frames are one second exactly";
  for (int i = 0; i < 1000; ++i) ASSERT_FLOAT_EQ(heard[i], clip->samples[i]) << i;
  for (std::size_t i = 1000; i < heard.size(); ++i) ASSERT_EQ(heard[i], 0.0f) << i;

  const auto path = std::filesystem::temp_directory_path() /
                    ("trigon-recording-sink-test-" + std::to_string(::getpid()) + ".wav");
  ASSERT_TRUE(sink.writeWav(path.string()));
  // A 44-byte header, then two bytes for each sample of one channel.
  EXPECT_EQ(std::filesystem::file_size(path), 44u + 2u * kSampleRate);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace trigon::sound
