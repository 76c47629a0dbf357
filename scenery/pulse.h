// The phase of things that pulse with the frame clock.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace qlm {

// |(frame mod period) - period div 2|: down to 0 and back up once per period. The phase is
// taken from 0 up even for a clock that has run past the largest int32.
inline int Pulse(int32_t frame_count, int period) {
  int phase = frame_count % period;
  if (phase < 0) phase += period;
  return std::abs(phase - period / 2);
}

// w of the pulsing colours: 10, 9, ..., 0, 1, ..., 9, once every 20 frames.
inline int ColourPulse(int32_t frame_count) { return Pulse(frame_count, 20); }

}  // namespace qlm
