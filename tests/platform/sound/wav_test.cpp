// WAV output: a header any player reads, 16-bit samples rounded and clipped, bad input refused.
#include "platform/sound/wav.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace trigon::sound {
namespace {

// Writes files with writeWav(), reads the raw bytes back and compares the header fields and
// samples with values worked out by hand. The path is built per test, and TearDown() removes the
// file; removing a path that was never written is no error, so the refusal test can share it.
class WavTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(path_); }

  std::string readBack() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Builds the number from the last byte down, so the result does not depend on the machine's byte
  // order: 0x22 0x56 gives 0x5622, or 22050. The cast to uint8_t stops a negative char from
  // spreading its sign; count may be at most 4.
  static std::uint32_t le(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(bytes[at + i]);
    return v;
  }

  // One file per test and process: ctest runs the tests of this file side by side.
  std::string path_ = (std::filesystem::temp_directory_path() /
                       ("trigon-wav-" + std::to_string(::getpid()) + "-" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".wav"))
                          .string();
};

TEST_F(WavTest, WritesAStereoPcmFileWithRoundedAndClippedSamples) {
  const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f, -3.0f, 0.25f};
  ASSERT_TRUE(writeWav(path_, samples, 2, 22050));
  const std::string b = readBack();
  ASSERT_EQ(b.size(), 44u + 16u);
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  EXPECT_EQ(le(b, 4, 4), 36u + 16u);
  EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(le(b, 16, 4), 16u);
  EXPECT_EQ(le(b, 20, 2), 1u);  // PCM
  EXPECT_EQ(le(b, 22, 2), 2u);
  EXPECT_EQ(le(b, 24, 4), 22050u);
  // Bytes per second: two channels of two bytes make four bytes a frame.
  EXPECT_EQ(le(b, 28, 4), 22050u * 4);
  EXPECT_EQ(le(b, 32, 2), 4u);
  EXPECT_EQ(le(b, 34, 2), 16u);
  EXPECT_EQ(b.substr(36, 4), "data");
  EXPECT_EQ(le(b, 40, 4), 16u);
  // The scale is 32767, with halves rounded away from zero: 0.5 gives 16383.5 and so 16384. Values
  // beyond full scale are clipped, and -1 maps to -32767, not -32768.
  const std::vector<int> expected = {0, 16384, -16384, 32767, -32767, 32767, -32767, 8192};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(std::int16_t(le(b, 44 + 2 * i, 2)), expected[i]) << i;
  }
}

TEST_F(WavTest, RefusesWhatIsNotWholeFramesOrCannotBeWritten) {
  const std::vector<float> three = {0.1f, 0.2f, 0.3f};
  // Three samples do not divide into stereo frames.
  EXPECT_FALSE(writeWav(path_, three, 2, 44100));
  EXPECT_FALSE(writeWav(path_, three, 0, 44100));
  EXPECT_FALSE(writeWav(path_, three, 1, 0));
  EXPECT_FALSE(writeWav("/nonexistent-folder/out.wav", three, 1, 44100));
  EXPECT_TRUE(writeWav(path_, {}, 1, 44100)) << "an empty recording is still a valid file";
}

}  // namespace
}  // namespace trigon::sound
