#include "platform/frame_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qlm {
namespace {

struct LoopRun {
  uint32_t start;
  std::vector<uint32_t> frame_ms;  // how long each frame takes; the last one repeats
  uint32_t wake_late_ms;           // how late the loop wakes from every wait
  uint32_t length_ms;
};

// The frame loop on a clock of its own: wait until a tick is due, run the frame, repeat.
// Gives the tick times, counted from the start.
std::vector<uint32_t> TickTimes(const LoopRun& run) {
  FrameClock clock;
  clock.Restart(run.start);
  std::vector<uint32_t> ticks;
  uint32_t now = run.start;
  while (now - run.start < run.length_ms) {
    if (clock.TakeTick(now)) {
      const std::size_t frame = std::min(ticks.size(), run.frame_ms.size() - 1);
      ticks.push_back(now - run.start);
      now += run.frame_ms[frame];
    } else {
      now += clock.WaitMs(now) + run.wake_late_ms;
    }
  }
  return ticks;
}

std::vector<uint32_t> Every(uint32_t period, uint32_t from, uint32_t until) {
  std::vector<uint32_t> times;
  for (uint32_t t = from; t < until; t += period) times.push_back(t);
  return times;
}

std::vector<uint32_t> Joined(std::vector<uint32_t> a, const std::vector<uint32_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(FrameClock, TicksKeepTheirRhythmAndDropWhatAStallMissed) {
  const struct {
    const char* what;
    LoopRun run;
    std::vector<uint32_t> ticks;
  } cases[] = {
      {"frames on time", {1000, {10}, 0, 200}, Every(33, 0, 200)},
      {"waking 7 ms late every time", {1000, {10}, 7, 200}, {0, 40, 73, 106, 139, 172}},
      {"one 40 ms frame: the next tick at once, then the old rhythm",
       {1000, {40, 10}, 0, 200},
       Joined({0, 40}, Every(33, 66, 200))},
      {"a steady 40 ms frame: 25 ticks a second", {1000, {40}, 0, 1000}, Every(40, 0, 1000)},
      {"a 500 ms stall: one tick, then the rhythm from there",
       {1000, {500, 10}, 0, 700},
       Joined({0}, Every(33, 500, 700))},
      {"the millisecond counter wraps", {0xFFFFFFFFu - 50, {10}, 0, 200}, Every(33, 0, 200)},
      {"a 40 ms frame across the wrap",
       {0xFFFFFFFFu - 30, {40, 10}, 0, 200},
       Joined({0, 40}, Every(33, 66, 200))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TickTimes(c.run), c.ticks);
  }
}

TEST(FrameClock, WaitsUntilTheNextTickAndRestartsAtOnce) {
  FrameClock clock;
  clock.Restart(5000);
  EXPECT_EQ(clock.WaitMs(4990), 10u);
  EXPECT_FALSE(clock.TakeTick(4999));
  EXPECT_EQ(clock.WaitMs(5000), 0u);
  EXPECT_TRUE(clock.TakeTick(5000));
  EXPECT_FALSE(clock.TakeTick(5000));  // one tick per due time
  EXPECT_EQ(clock.WaitMs(5010), 23u);
  EXPECT_EQ(clock.WaitMs(6000), 0u);
  clock.Restart(9000);  // the focus comes back
  EXPECT_TRUE(clock.TakeTick(9000));
  EXPECT_EQ(clock.WaitMs(9000), 33u);
}

}  // namespace
}  // namespace qlm
