/*
 * Decides when a frame tick is due and how long to wait.
 */
#include "platform/frame_clock.h"

namespace qlm {

bool FrameClock::TakeTick(uint32_t now) {
  const int32_t late = static_cast<int32_t>(now - due_);
  if (late < 0) return false;
  if (late >= static_cast<int32_t>(kPeriodMs)) due_ = now;  // missed ticks are dropped
  // Due at 100 and taken at 110, the next falls at 133.
  due_ += kPeriodMs;
  return true;
}

uint32_t FrameClock::WaitMs(uint32_t now) const {
  const int32_t early = static_cast<int32_t>(due_ - now);
  return early > 0 ? static_cast<uint32_t>(early) : 0;
}

}  // namespace qlm
