// Amplitude shapes over time, as pure functions of the time since the note began.
#pragma once

namespace qlm::sfx {

struct Adsr {
  double attack = 0.005;  // seconds up to full level
  double decay = 0.05;    // seconds down to the sustain level
  double sustain = 0.7;   // level while held
  double release = 0.05;  // seconds from the release to silence

  // Level at `t` seconds for a note released at `held` seconds.
  double At(double t, double held) const;
  double Length(double held) const { return held + release; }
};

// exp(-t / tau): the natural decay of struck and exploding things.
double Decay(double t, double tau);

// Rises from 0 to 1 over `rise` seconds, then holds; smooth (raised cosine).
double Swell(double t, double rise);

}  // namespace qlm::sfx
