/*
 * Checks the platform that runs without a window or sound device: its clock moves only when told
 * to, and what it is handed can be read back afterwards. Most tests drive one instance through
 * calls and then query it. The seed test compares several instances, because equal options have to
 * give equal runs.
 */
#include "platform/headless/headless_platform.h"

#include <gtest/gtest.h>

#include <vector>

namespace qlm {
namespace {

// A frame step is 33 ms, so 1000000 + 33 + 7 gives 1000040. From 0xFFFFFFF0 the counter has 16
// steps left to zero, and the other 17 are what remains.
TEST(HeadlessPlatform, TheClockStartsAtAMillionAndStepsAFramePerTick) {
  HeadlessPlatform platform;
  EXPECT_EQ(platform.Ticks(), 1000000u);
  platform.AdvanceFrame();
  platform.AdvanceClock(7);
  EXPECT_EQ(platform.Ticks(), 1000040u);
  platform.SetTicks(0xFFFFFFF0u);
  platform.AdvanceFrame();  // wraps like the system's tick count
  EXPECT_EQ(platform.Ticks(), 17u);
}

TEST(HeadlessPlatform, SeedsRepeatForOneSeedAndDifferWithinOneFrame) {
  HeadlessPlatform a, b;
  const uint64_t first = a.RandomizeSeed();
  EXPECT_EQ(first, b.RandomizeSeed());
  // The clock has not moved between the two calls, so the seed cannot depend on the tick count
  // alone.
  EXPECT_NE(first, a.RandomizeSeed()) << "two re-seeds in one frame must differ";
  HeadlessOptions other;
  other.seed = 2;
  EXPECT_NE(HeadlessPlatform(other).RandomizeSeed(), first);
}

TEST(HeadlessPlatform, KeepsTheLastFrameAndLogsWhatTheSoundLayerAskedFor) {
  HeadlessPlatform platform;
  std::vector<uint16_t> frame(700 * kScreenHeight, 0x1234);  // a pitch wider than the screen
  frame[699] = 0xFFFF;  // past the 640 pixels of row 0: not part of the frame
  platform.Present(frame.data(), 700);
  // The stored frame is packed: the 60 extra pixels of each row are dropped, and index 639 is the
  // end of row 0.
  ASSERT_EQ(platform.LastFrame().size(), std::size_t{kScreenWidth} * kScreenHeight);
  EXPECT_EQ(platform.LastFrame()[kScreenWidth - 1], 0x1234);
  EXPECT_EQ(platform.presented_frames(), 1);

  platform.NoteWavePlayed("laser");
  platform.NoteWavePlayed("#12");
  platform.NoteStreamCall("EngineStream", "SetFrequency", 16000);
  EXPECT_EQ(platform.TakePlayedWaves(), (std::vector<std::string>{"laser", "#12"}));
  // Taking the log empties it, so each call gives only what was noted since the one before.
  EXPECT_TRUE(platform.TakePlayedWaves().empty());
  const auto calls = platform.TakeStreamCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].stream, "EngineStream");
  EXPECT_EQ(calls[0].call, "SetFrequency");
  EXPECT_EQ(calls[0].value, 16000);
}

TEST(HeadlessPlatform, AudioOpensUnlessThereIsNoDeviceAndPullsFromTheFill) {
  HeadlessOptions silent;
  silent.audio_device = false;
  std::string error;
  EXPECT_FALSE(HeadlessPlatform(silent).OpenAudio(nullptr, nullptr, error));
  EXPECT_FALSE(error.empty());

  HeadlessPlatform platform;
  // Four stereo frames are eight samples. They start at 1 so that silence has to be written, not
  // just left in place.
  int16_t out[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  platform.PullAudio(out, 4);  // no device open: silence
  for (int16_t s : out) EXPECT_EQ(s, 0);
  const AudioFill fill = [](void* user, int16_t* stereo, int frames) {
    for (int i = 0; i < frames * 2; ++i) stereo[i] = *static_cast<int16_t*>(user);
  };
  // The fill reads this through the user pointer during PullAudio, so it has to outlive the last
  // pull.
  int16_t level = 300;
  ASSERT_TRUE(platform.OpenAudio(fill, &level, error));
  platform.PullAudio(out, 4);
  for (int16_t s : out) EXPECT_EQ(s, 300);
}

TEST(HeadlessPlatform, RemembersTheCursorConfinementAndTextInput) {
  HeadlessPlatform platform;
  platform.ConfineCursor(130, 100, 510, 135);
  platform.StartTextInput();
  EXPECT_TRUE(platform.cursor_confined());
  EXPECT_TRUE(platform.text_input());
  platform.ReleaseCursor();
  platform.StopTextInput();
  EXPECT_FALSE(platform.cursor_confined());
  EXPECT_FALSE(platform.text_input());
}

}  // namespace
}  // namespace qlm
