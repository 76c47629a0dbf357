// When the 33 ms frame tick is due, apart from any real clock: ticks fall due every 33 ms
// from the previous tick's due time, so a frame that ends late is followed by the next tick
// at once and the rhythm holds. A stall of a whole period or more is not made up: it gets one
// tick, and the rhythm starts again from there.
#pragma once

#include <cstdint>

namespace qlm {

class FrameClock {
 public:
  static constexpr uint32_t kPeriodMs = 33;

  // The next tick is due at `now`: at the start, and when the ticks resume.
  void Restart(uint32_t now) { due_ = now; }
  // True when a tick is due at `now`; the caller then runs it, and the next one is scheduled.
  bool TakeTick(uint32_t now);
  // Milliseconds from `now` until the next tick is due, 0 when it is due.
  uint32_t WaitMs(uint32_t now) const;

 private:
  // Millisecond counts wrap at 2^32, so times are compared by their signed difference.
  uint32_t due_ = 0;
};

}  // namespace qlm
