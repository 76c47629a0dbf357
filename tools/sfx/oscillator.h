// Band-limited oscillators: a phase that runs at a frequency that may change every sample.
#pragma once

#include "tools/sfx/signal.h"

namespace qlm::sfx {

enum class Shape { kSine, kTriangle, kSaw, kSquare };

class Oscillator {
 public:
  explicit Oscillator(Shape shape = Shape::kSine, int rate = kEffectRate, double phase = 0.0)
      : shape_(shape), rate_(rate), phase_(phase) {}

  // One sample at `hz`, then the phase moves on. `width` is the square's duty cycle.
  double Next(double hz, double width = 0.5);

 private:
  Shape shape_;
  int rate_;
  double phase_;  // 0 to 1
};

// Semitone `note` as MIDI numbers count them (69 = A at 440 Hz).
double NoteHz(double note);

}  // namespace qlm::sfx
